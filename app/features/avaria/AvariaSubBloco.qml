import Dromik
import Dromik.Avaria

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "AvariaSubBloco"
    codigo: "tela-avaria-vao"
}
