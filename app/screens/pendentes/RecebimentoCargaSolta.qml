import Dromik

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "RecebimentoCargaSolta"
    codigo: "tela-recebimento-carga-solta"
}
