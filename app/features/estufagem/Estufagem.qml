import Dromik
import Dromik.Estufagem

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "Estufagem"
    codigo: "tela-estufagem"
}
