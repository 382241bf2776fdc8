import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// The dark bar at the foot of a tally screen while a record is being included, with its spinner.
Pane {
    id: barra

    property bool ativa: false

    objectName: "incluindo"
    visible: ativa
    Material.elevation: 6
    Material.background: AppTheme.cardDark

    RowLayout {
        anchors.fill: parent

        BusyIndicator {
            implicitWidth: 28
            implicitHeight: 28
            running: barra.ativa
        }

        Label {
            Layout.fillWidth: true
            text: L.t("  Incluindo", "  Incluyendo", "  Including")
            color: "white"
        }
    }
}
