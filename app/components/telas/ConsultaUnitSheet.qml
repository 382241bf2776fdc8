import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik

// The unit lookup sheet, shared by every screen's location icon: a modal sheet from the bottom, 75 % of
// the window tall, rounded at its two top corners. Dragging it down or tapping outside closes it. Each
// opening makes a new lookup screen, so nothing survives from one opening to the next.
Drawer {
    id: sheet

    // The bay receiving screens show it over the page's own colour instead of white.
    property bool fundoDaPagina: false
    readonly property color fundo: fundoDaPagina ? AppTheme.background : "white"

    edge: Qt.BottomEdge
    width: parent ? parent.width : 0
    height: parent ? parent.height * 0.75 : 0
    modal: true
    // Opened by the icon only, never by a swipe from the window's bottom edge.
    dragMargin: 0
    padding: 0
    // On white the light palette keeps the texts readable in the dark theme too.
    Material.theme: fundoDaPagina ? AppTheme.materialTheme : Material.Light
    // Handed down to the unit field's label strip.
    Material.background: fundo

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: 25
            color: sheet.fundo
        }
        // Squares the bottom corners.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 25
            color: sheet.fundo
        }
    }

    contentItem: Loader {
        id: loader
        Accessible.role: Accessible.Dialog
        Accessible.name: L.t("Consulta de Unit", "Consulta de Unit", "Unit lookup")
        active: sheet.visible
        sourceComponent: ConsultaUnitScreen {}
        onLoaded: (loader.item as ConsultaUnitScreen).focarUnit()
    }

    onOpened: if (loader.item) (loader.item as ConsultaUnitScreen).focarUnit()
}
