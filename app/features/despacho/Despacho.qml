import Dromik
import Dromik.Despacho

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "Despacho"
    codigo: "tela-despacho-vao"
}
