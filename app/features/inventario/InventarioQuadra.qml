import Dromik
import Dromik.Inventario

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "InventarioQuadra"
    codigo: "tela-inventario-bloco-quadra"
}
