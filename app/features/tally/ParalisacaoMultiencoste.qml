import Dromik
import Dromik.Tally

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "ParalisacaoMultiencoste"
    titulo: L.t("PARALISAÇÃO", "INTERRUPCIÓN", "STOPPAGE")

    // The hub's trip, which the screen will work on.
    property string viagemJson
}
