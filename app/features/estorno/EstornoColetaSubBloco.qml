import Dromik
import Dromik.Estorno

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "EstornoColetaSubBloco"
    codigo: "tela-estorno-vao"
}
