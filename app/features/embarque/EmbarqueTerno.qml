import Dromik
import Dromik.Embarque

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "EmbarqueTerno"
    codigo: "tela-embarque-terno"
}
