import Dromik

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "DesembarqueCargaSolta"
    codigo: "tela-desembarque-carga-solta"
}
