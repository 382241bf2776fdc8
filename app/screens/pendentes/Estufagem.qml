import Dromik

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "Estufagem"
    codigo: "tela-estufagem"
}
