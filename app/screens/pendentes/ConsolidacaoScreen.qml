import Dromik

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "ConsolidacaoScreen"
    codigo: "tela-consolidacao"
}
