import Dromik
import Dromik.Gate

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "NovoGate"
    codigo: "tela-gate-rodoviario-ferroviario"
}
