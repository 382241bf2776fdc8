import Dromik
import Dromik.Devolucao

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "Devolucao"
    codigo: "tela-devolucao"
}
