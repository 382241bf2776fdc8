import Dromik
import Dromik.Produtividade

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "Produtividade"
    codigo: "tela-produtividade"
}
