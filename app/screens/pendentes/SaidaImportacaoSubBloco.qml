import Dromik

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "SaidaImportacaoSubBloco"
    codigo: "tela-saida-importacao-subbloco"
}
