import Dromik

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "RecebimentoSubBloco"
    codigo: "tela-recebimento-vao"
}
