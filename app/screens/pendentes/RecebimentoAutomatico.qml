import Dromik

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "RecebimentoAutomatico"
    codigo: "tela-recebimento-automatico"
}
