import Dromik

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "NovoGate"
    codigo: "tela-gate-rodoviario-ferroviario"
}
