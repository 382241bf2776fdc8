import Dromik
import Dromik.Consolidacao

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "ValidarConsolidacaoScreen"
    codigo: "tela-validar-consolidacao"
}
