import Dromik
import Dromik.Despacho

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "DespachosTurno"
    codigo: "tela-despachos-turno"
}
