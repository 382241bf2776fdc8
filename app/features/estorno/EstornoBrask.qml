import Dromik
import Dromik.Estorno

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "EstornoBrask"
    codigo: "tela-estorno-automatico"
}
