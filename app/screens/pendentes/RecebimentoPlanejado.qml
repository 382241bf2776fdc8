import Dromik

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "RecebimentoPlanejado"
    codigo: "tela-recebimento-planejado"
}
