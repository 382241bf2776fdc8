import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// A loading mode card: its icon, its title and what it does, the whole card one button; framed when it is
// the current mode, faded when the sub-bay does not allow it.
CartaoBotao {
    id: cartao

    property string iconName
    property string titulo
    property string descricao
    property bool atual: false

    text: titulo
    padding: 12
    opacity: enabled ? 1 : 0.4
    Accessible.description: descricao
    Accessible.checked: atual

    // Light grey on the light theme, a raised grey on the dark one.
    readonly property color fundo: Material.theme === Material.Dark ? Material.color(Material.Grey, Material.Shade800)
                                                                    : Material.color(Material.Grey, Material.Shade200)

    background: Rectangle {
        radius: 12
        color: cartao.down ? Qt.darker(cartao.fundo, 1.08) : cartao.fundo
        border.width: cartao.atual ? 2 : 0
        border.color: AppTheme.accentText
    }

    contentItem: ColumnLayout {
        spacing: 4

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: cartao.iconName
            size: 32
            color: AppTheme.accentText
        }

        Label {
            Layout.fillWidth: true
            text: cartao.titulo
            horizontalAlignment: Text.AlignHCenter
            // Qt 6.4's type information has no Qt.application.font.
            // qmllint disable
            font.pixelSize: Qt.application.font.pixelSize * 1.2
            // qmllint enable
            font.weight: Font.Medium
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }

        Label {
            Layout.fillWidth: true
            text: cartao.descricao
            horizontalAlignment: Text.AlignHCenter
            // qmllint disable
            font.pixelSize: Qt.application.font.pixelSize * 0.9
            // qmllint enable
            wrapMode: Text.Wrap
            color: cartao.Material.secondaryTextColor
            Accessible.ignored: true
        }
    }
}
