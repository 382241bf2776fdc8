import Dromik

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "Tally"
    codigo: "tela-tally"
}
