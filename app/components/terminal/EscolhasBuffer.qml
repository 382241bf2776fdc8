pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// The buffer's progress strip and, in one row, its section, tiers and side lists (dialogs with a search
// box). The strip keeps its room when idle, so the page does not jump.
ColumnLayout {
    id: escolhas

    property BufferDeQuadra modelo
    property string rotuloQuadra: L.t("Quadra", "Cuadra", "Block Section")
    property string textoNenhum: L.t("Nenhum item selecionado", "Ningún elemento seleccionado", "No item selected")

    spacing: 14

    // The section's chosen value: its number only, as its entries add the kind of buffer.
    component QuadraEscolhida: Label {
        required property string titulo
        required property string subtitulo
        required property bool habilitado
        required property bool selecionado
        required property int index
        required property var extras

        width: parent ? parent.width : implicitWidth
        text: extras.escolhido ?? titulo
        font.pixelSize: 15
        elide: Text.ElideRight
    }

    Component {
        id: quadraEscolhida
        QuadraEscolhida {}
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 10
        color: escolhas.modelo && escolhas.modelo.processando ? "white" : "transparent"
        ProgressBar {
            anchors.fill: parent
            visible: escolhas.modelo !== null && escolhas.modelo.processando
            indeterminate: true
            Material.accent: ScreenColors.info
            Accessible.name: L.t("Carregando", "Cargando", "Loading")
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        SearchableDropdown {
            objectName: "quadra"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            formaDialogo: true
            label: escolhas.rotuloQuadra
            textoNenhum: escolhas.textoNenhum
            controller: escolhas.modelo ? escolhas.modelo.quadraDropdown : null
            delegateEscolhido: quadraEscolhida
        }

        SearchableDropdown {
            objectName: "tiers"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            formaDialogo: true
            label: L.t("Tiers", "Camadas", "Tiers")
            textoNenhum: escolhas.textoNenhum
            controller: escolhas.modelo ? escolhas.modelo.tiersDropdown : null
        }

        SearchableDropdown {
            objectName: "lado"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            formaDialogo: true
            label: L.t("Lado", "Lado", "Side")
            textoNenhum: escolhas.textoNenhum
            controller: escolhas.modelo ? escolhas.modelo.ladoDropdown : null
        }
    }
}
