import Dromik
import Dromik.Avaria

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "Avaria"
    codigo: "tela-avaria"
}
