import Dromik

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "Produtividade"
    codigo: "tela-produtividade"
}
