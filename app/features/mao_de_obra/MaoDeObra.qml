import Dromik
import Dromik.MaoDeObra

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "MaoDeObra"
    codigo: "tela-mao-de-obra"
}
