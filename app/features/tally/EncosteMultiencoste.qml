import Dromik
import Dromik.Tally

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "EncosteMultiencoste"
    titulo: L.t("ENCOSTE", "ATRAQUE", "BERTHING")

    // The hub's trip, which the screen will work on.
    property string viagemJson
}
