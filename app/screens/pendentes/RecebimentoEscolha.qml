import Dromik

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "RecebimentoEscolha"
    codigo: "tela-recebimento-massa-unitario"
}
