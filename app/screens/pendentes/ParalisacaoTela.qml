import Dromik

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "ParalisacaoTela"
    codigo: "tela-paralisacao"
}
