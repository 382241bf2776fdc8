import Dromik

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "MovimentacaoBrask"
    codigo: "tela-movimentacao-lote"
}
