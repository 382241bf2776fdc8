import Dromik
import Dromik.Tally

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "OcorrenciaMultiencoste"
    titulo: L.t("OCORRÊNCIAS", "OCURRENCIAS", "OCCURRENCES")

    // The hub's trip, which the screen will work on.
    property string viagemJson
}
