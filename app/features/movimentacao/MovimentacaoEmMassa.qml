import Dromik
import Dromik.Movimentacao

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "MovimentacaoEmMassa"
    codigo: "tela-movimentacao-massa"
}
