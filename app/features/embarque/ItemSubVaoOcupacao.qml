import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// A sub-bay of a list with, at its end, whether it is free or which shipment occupies it.
ItemDelegate {
    id: item

    property string titulo
    property bool ocupado: false
    property string remessa
    property bool selecionado: false

    objectName: "itemSubVao"
    highlighted: selecionado
    focusPolicy: Qt.NoFocus
    Accessible.name: titulo
    // Its chip, which decides the loading mode, is read with it.
    Accessible.description: chip.anuncio
    Accessible.selected: selecionado

    contentItem: RowLayout {
        spacing: 12

        Label {
            Layout.fillWidth: true
            text: item.titulo
            elide: Text.ElideRight
            font.bold: item.selecionado
            Accessible.ignored: true
        }

        ChipSubVao {
            id: chip
            objectName: "chipSubVao"
            icone: item.ocupado ? "lock" : "check_circle"
            texto: item.ocupado ? item.remessa : L.t("Livre", "Libre", "Free")
            // The theme has no secondary container colour: the secondary (accent) one, with white on it.
            corFundo: item.ocupado ? item.Material.accent : ScreenColors.freePlace
            corTexto: "white"
            anuncio: item.ocupado ? L.t("Ocupado pela remessa ", "Ocupado por la entrega ", "Occupied by shipment ")
                                    + item.remessa
                                  : texto
        }
    }
}
