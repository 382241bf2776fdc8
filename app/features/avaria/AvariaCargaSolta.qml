import Dromik
import Dromik.Avaria

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "AvariaCargaSolta"
    codigo: "tela-avaria-carga-solta"
}
