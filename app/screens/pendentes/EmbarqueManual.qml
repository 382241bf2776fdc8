import Dromik

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "EmbarqueManual"
    codigo: "tela-embarque-manual"
}
