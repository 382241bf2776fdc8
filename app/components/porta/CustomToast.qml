import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The toast card: `text` in white, centred and wrapping, on a card of `color`, exactly `width` by `height`.
Item {
    id: root

    property color color: "transparent"
    property string text

    implicitWidth: 300
    implicitHeight: 100

    Pane {
        anchors.fill: parent
        padding: 12
        Material.elevation: 6
        Material.background: root.color

        Text {
            anchors.fill: parent
            text: root.text
            color: "white"
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // Qt 6.4's type information has no Qt.application.font.
            // qmllint disable
            font.pixelSize: Qt.application.font.pixelSize * 1.2
            // qmllint enable
            elide: Text.ElideRight
        }
    }

    Accessible.role: Accessible.AlertMessage
    Accessible.name: text
}
