import Dromik

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "AvariaSubBloco"
    codigo: "tela-avaria-vao"
}
