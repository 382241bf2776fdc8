import Dromik
import Dromik.Tally

// Temporary page until this screen is built.
TelaEmConstrucao {
    objectName: "Encoste"
    codigo: "tela-tally"
    titulo: L.t("ENCOSTE", "ATRAQUE", "DOCKING")

    property string viagemJson
}
