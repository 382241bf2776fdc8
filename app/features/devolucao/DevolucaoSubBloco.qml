import Dromik
import Dromik.Devolucao

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "DevolucaoSubBloco"
    codigo: "tela-devolucao-vao"
}
