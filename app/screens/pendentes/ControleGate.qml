import Dromik

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "ControleGate"
    codigo: "tela-controle-gate"
}
