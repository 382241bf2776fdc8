import Dromik

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "MovimentacaoCargaSolta"
    codigo: "tela-movimentacao-carga-solta"
}
