import Dromik

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "RecebimentoBrask"
    codigo: "tela-recebimento-lote"
}
