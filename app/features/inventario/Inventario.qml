import Dromik
import Dromik.Inventario

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "Inventario"
    codigo: "tela-inventario"
}
