import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// A dispatch mode: its icon, title and what it does, centred; the chosen one framed in the theme's colour.
// The whole card is one button that says whether it is chosen.
CartaoBotao {
    id: cartao

    property string iconName
    property string titulo
    property string descricao
    property bool selecionado: false

    text: titulo
    // Checkable as Qt knows it, so that it reads chosen from the start; the screen's mode decides, never the tap.
    checkable: true
    checked: selecionado
    onToggled: checked = Qt.binding(() => cartao.selecionado)
    Accessible.description: descricao

    background: Rectangle {
        radius: 12
        color: AppTheme.materialTheme === Material.Dark ? ScreenColors.raisedDark : ScreenColors.raisedLight
        border.width: cartao.selecionado ? 2 : 0
        border.color: AppTheme.accentText
    }

    contentItem: ColumnLayout {
        spacing: 4

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: cartao.iconName
            size: 30
            color: AppTheme.accentText
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: cartao.titulo
            font.weight: Font.Medium
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: cartao.descricao
            font.pixelSize: 13
            wrapMode: Text.Wrap
            color: cartao.Material.secondaryTextColor
        }
    }
}
