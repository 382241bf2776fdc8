import Dromik
import Dromik.Movimentacao

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "MovimentacaoBrask"
    codigo: "tela-movimentacao-lote"
}
