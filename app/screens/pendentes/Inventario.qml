import Dromik

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "Inventario"
    codigo: "tela-inventario"
}
