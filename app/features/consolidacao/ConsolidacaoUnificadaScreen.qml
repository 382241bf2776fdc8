import Dromik
import Dromik.Consolidacao

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "ConsolidacaoUnificadaScreen"
    codigo: "tela-consolidacao-unificada"
}
