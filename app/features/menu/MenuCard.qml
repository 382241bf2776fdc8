import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik
import Dromik.Menu

// A menu card: an icon above a name, the whole card one button.
CartaoBotao {
    id: card

    property string iconName
    property color fill: card.Material.theme === Material.Dark ? ScreenColors.raisedDark : "white"
    property color foreground: AppTheme.accentText

    background: Rectangle {
        radius: 4
        color: card.down ? Qt.darker(card.fill, 1.1) : card.fill
        border.width: 0
    }

    contentItem: Column {
        spacing: 6
        anchors.centerIn: parent

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: card.iconName
            size: 30
            color: card.foreground
        }
        Label {
            width: card.width - 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: card.text
            color: card.foreground
            // Qt 6.4's type information has no Qt.application.font.
            // qmllint disable
            font.pixelSize: Qt.application.font.pixelSize * 1.1
            // qmllint enable
        }
    }
}
