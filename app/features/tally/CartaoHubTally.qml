import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// A tally screen's tile on a tally hub: its icon over its title in the theme's colour, outlined; the whole
// tile is one button, read as one, as every card of the program.
CartaoBotao {
    id: tile

    property string iconName

    background: Rectangle {
        readonly property color fundo: AppTheme.materialTheme === Material.Dark ? AppTheme.cardDark : "white"

        radius: 6
        color: tile.down || tile.hovered ? Qt.tint(fundo, tile.Material.rippleColor) : fundo
        border.width: 1
        border.color: AppTheme.accentText
    }

    contentItem: ColumnLayout {
        spacing: 6

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: tile.iconName
            size: 30
            color: AppTheme.accentText
        }

        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: tile.text
            font.pixelSize: Application.font.pixelSize * 1.1
            wrapMode: Text.Wrap
            color: AppTheme.accentText
        }
    }
}
