import Dromik

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "EmbarqueCargaSolta"
    codigo: "tela-embarque-carga-solta"
}
