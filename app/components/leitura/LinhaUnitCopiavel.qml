import QtQuick
import QtQuick.Controls
import Dromik

// A row of a units dialog (DialogoUnitsLidas) whose code is its text: a tap on the row marks or unmarks it,
// a tap on the code itself copies the code (`copiar`) and leaves the mark alone.
ItemDelegate {
    id: row

    property bool marcada: false
    // Where copying does something: the code then shows the hand cursor.
    property bool copiaHabilitada: false
    property alias corCodigo: code.color

    signal copiar()

    width: ListView.view ? ListView.view.width : implicitWidth
    focusPolicy: Qt.NoFocus
    highlighted: marcada
    // Checkable as Qt knows it, so that it reads ticked or not; the owner's mark decides, never the tap.
    checkable: true
    checked: marcada
    onToggled: checked = Qt.binding(() => row.marcada)
    Accessible.name: text

    background: Rectangle {
        color: row.marcada ? ScreenColors.selectedRow : row.hovered ? ScreenColors.hoveredRow : "transparent"
    }

    contentItem: Item {
        implicitHeight: code.implicitHeight + 8
        Label {
            id: code
            anchors.centerIn: parent
            text: row.text
            font.pixelSize: 16
            // Takes the tap for itself: the row's mark stays as it is.
            MouseArea {
                anchors.fill: parent
                cursorShape: row.copiaHabilitada ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: row.copiar()
            }
        }
    }
}
