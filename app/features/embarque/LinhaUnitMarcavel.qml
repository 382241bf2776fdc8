import QtQuick
import QtQuick.Controls
import Dromik

// A row of a loading screen's read units (its code is its text): a long press asks to mark or unmark it
// (`pressionada`). A disabled row is greyed and takes no press, but still answers a long press (the copy of
// a loaded unit's code).
ItemDelegate {
    id: row

    property bool marcada: false

    signal pressionada()

    width: ListView.view ? ListView.view.width : implicitWidth
    focusPolicy: Qt.NoFocus
    highlighted: marcada
    onPressAndHold: row.pressionada()
    Accessible.name: text
    Accessible.checkable: enabled
    Accessible.checked: marcada

    background: Rectangle {
        color: row.marcada ? ScreenColors.selectedRow : row.hovered ? ScreenColors.hoveredRow : "transparent"
    }

    contentItem: Label {
        text: row.text
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 16
        color: row.enabled ? Qt.rgba(0, 0, 0, 0.87) : Qt.rgba(0, 0, 0, 0.38)
    }

    TapHandler {
        enabled: !row.enabled
        onLongPressed: row.pressionada()
    }
}
