import Dromik

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "Recebimento"
    codigo: "tela-recebimento"
}
