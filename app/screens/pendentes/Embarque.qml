import Dromik

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "Embarque"
    codigo: "tela-embarque"
}
