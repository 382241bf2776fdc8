import Dromik
import Dromik.Gate

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "Gate"
    codigo: "tela-gate"
}
