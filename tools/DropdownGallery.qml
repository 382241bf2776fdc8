import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import DromikTools

// The searchable drop-down for review (tools/screenshots.sh): the closed field in its states and a list
// opened as a menu, or as a dialog with `formaDialogo`. Not shipped.
ApplicationWindow {
    id: window

    property bool formaDialogo: false

    width: 900
    height: 640
    visible: true
    title: "Tarvelin - Dromik"
    Material.theme: AppTheme.materialTheme
    Material.primary: AppTheme.color
    Material.accent: AppTheme.color
    font.capitalization: Font.MixedCase // captions as written, as in the program's window

    header: ToolBar {
        Material.background: AppTheme.color
        Label {
            anchors.centerIn: parent
            text: L.t("Lista com busca", "Lista con búsqueda", "Searchable list")
            color: "white"
            font.pixelSize: 20
        }
    }

    GaleriaDropdown { id: semEscolha }
    GaleriaDropdown { id: escolhido; estado: GaleriaDropdown.Escolhido }
    GaleriaDropdown { id: vazio; estado: GaleriaDropdown.RegistroVazio }
    GaleriaDropdown { id: aberto; estado: GaleriaDropdown.Escolhido }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 48

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: 20
            SearchableDropdown { label: "Veiculo"; controller: semEscolha.controlador; Layout.preferredWidth: 360 }
            SearchableDropdown { label: "Lote"; controller: escolhido.controlador; Layout.preferredWidth: 360 }
            SearchableDropdown { label: "Lote"; controller: vazio.controlador; Layout.preferredWidth: 360 }
            SearchableDropdown {
                label: "Lote"
                controller: escolhido.controlador
                enabled: false
                Layout.preferredWidth: 360
            }
        }

        SearchableDropdown {
            id: campoAberto
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 400
            label: "Lote"
            controller: aberto.controlador
            formaDialogo: window.formaDialogo
        }
    }

    // Opened once the window shows, so that the picture catches the open list.
    Timer {
        interval: 200
        running: true
        onTriggered: campoAberto.abrir()
    }
}
