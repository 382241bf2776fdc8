import Dromik
import Dromik.Movimentacao

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "MovimentacaoCargaSolta"
    codigo: "tela-movimentacao-carga-solta"
}
