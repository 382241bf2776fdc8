import Dromik
import Dromik.Estufagem

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "Pelnor"
    codigo: "tela-pelnor"
}
