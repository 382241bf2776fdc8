import QtQuick
import QtQuick.Layouts
import Dromik

// The head of the loading screens: the vessel's drop-down, then a row with the hold's and whatever the screen
// puts beside it (the tier's drop-down, or the hold's figures).
ColumnLayout {
    id: cabecalho

    property DropdownBusca navio
    property DropdownBusca porao
    // The choices wait while the screen's data loads.
    property bool bloqueado: false
    // The hold's share of the row; unset, the row's items share it by their own widths.
    property real pesoPorao: -1
    default property alias aoLadoDoPorao: linha.data

    Layout.fillWidth: true
    spacing: 14

    SearchableDropdown {
        objectName: "navio"
        Layout.fillWidth: true
        label: L.t("Navio", "Nave", "Vessel")
        controller: cabecalho.navio
        enabled: !cabecalho.bloqueado
    }

    RowLayout {
        id: linha

        Layout.fillWidth: true
        spacing: 12

        SearchableDropdown {
            objectName: "porao"
            Layout.fillWidth: true
            Layout.preferredWidth: cabecalho.pesoPorao
            label: L.t("Porão", "Bodega", "Hold")
            controller: cabecalho.porao
            enabled: !cabecalho.bloqueado
        }
    }
}
