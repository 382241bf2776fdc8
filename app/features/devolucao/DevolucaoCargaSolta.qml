import Dromik
import Dromik.Devolucao

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "DevolucaoCargaSolta"
    codigo: "tela-devolucao-carga-solta"
}
