import Dromik
import Dromik.Tally

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "Paralisacao"
    codigo: "tela-tally"
    titulo: L.t("PARALISAÇÃO", "INTERRUPCIÓN", "STOPPAGE")

    property string modalJson
    property string viagemJson
}
