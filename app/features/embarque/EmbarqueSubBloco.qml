import Dromik
import Dromik.Embarque

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "EmbarqueSubBloco"
    codigo: "tela-embarque-vao"
}
