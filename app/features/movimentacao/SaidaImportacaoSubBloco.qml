import Dromik
import Dromik.Movimentacao

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "SaidaImportacaoSubBloco"
    codigo: "tela-saida-importacao-subbloco"
}
