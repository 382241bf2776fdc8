import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// A mode card of the hub screens: its icon, its title and what it does, the whole card one button.
CartaoBotao {
    id: cartao

    property string iconName
    property string titulo
    property string descricao

    text: titulo
    Accessible.description: descricao

    background: Rectangle {
        radius: 6
        color: cartao.down ? Qt.darker(cartao.Material.background, 1.08)
             : cartao.hovered ? cartao.Material.rippleColor : "transparent"
        border.width: 1
        border.color: AppTheme.accentText
    }

    contentItem: RowLayout {
        spacing: 16

        Icon {
            Layout.alignment: Qt.AlignVCenter
            name: cartao.iconName
            size: 36
            color: AppTheme.accentText
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Label {
                Layout.fillWidth: true
                text: cartao.titulo
                font.pixelSize: 17
                font.weight: Font.Medium
                wrapMode: Text.Wrap
                color: AppTheme.accentText
            }

            Label {
                Layout.fillWidth: true
                text: cartao.descricao
                font.pixelSize: 13
                wrapMode: Text.Wrap
                color: cartao.Material.secondaryTextColor
            }
        }
    }
}
