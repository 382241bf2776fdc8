import QtQuick
import QtQuick.Controls
import Dromik

// A grey box with one informative text.
Rectangle {
    property alias texto: rotulo.text

    implicitHeight: rotulo.implicitHeight + 20
    radius: 4
    color: Qt.rgba(ScreenColors.neutral.r, ScreenColors.neutral.g, ScreenColors.neutral.b, 0.12)
    border.color: ScreenColors.neutral

    Label {
        id: rotulo
        anchors.fill: parent
        anchors.margins: 10
        wrapMode: Text.WordWrap
        opacity: 0.85
    }
}
