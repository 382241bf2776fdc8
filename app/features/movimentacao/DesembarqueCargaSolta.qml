import Dromik
import Dromik.Movimentacao

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "DesembarqueCargaSolta"
    codigo: "tela-desembarque-carga-solta"
}
