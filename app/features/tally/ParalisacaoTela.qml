import Dromik
import Dromik.Tally

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "ParalisacaoTela"
    codigo: "tela-paralisacao"
}
