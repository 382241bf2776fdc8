import Dromik

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "InterrupcaoEmbarque"
    codigo: "tela-interrupcao-embarque"
}
