pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik
import Dromik.Recebimento

// A tile of the planned receiving's lists and of their chosen values: a one-line title, lines of text
// under it (rich text, for the bold lot; wrapped when long), an optional warning line, and a badge or a
// coloured seal. Below 360 wide the badge goes under the lines; from 360 on it stands at the right end. A
// framed tile that is selected is white with a border in the primary colour.
Item {
    id: tile

    property string titulo
    property list<string> linhas
    property string lotes // "Lote atual: ..." (rich text), at most two lines
    property string aviso
    property color corAviso: ScreenColors.warning
    property string selo // a badge
    property color corSelo: ScreenColors.info
    property string marca // a bold coloured text at the right end instead of a badge
    property color corMarca: "black"
    property bool selecionado: false
    property bool habilitado: true
    property bool emoldurado: true
    property bool semMargem: false

    readonly property bool estreito: width < 360
    readonly property real margem: semMargem ? 0 : 12
    readonly property bool sobreBranco: emoldurado && selecionado
    readonly property color corTexto: !habilitado ? Material.hintTextColor
                                      : sobreBranco ? Qt.rgba(0, 0, 0, 0.87) : Material.foreground
    readonly property color corLinhas: !habilitado ? Material.hintTextColor
                                       : sobreBranco ? Qt.rgba(0, 0, 0, 0.6) : Material.secondaryTextColor
    readonly property real larguraDireita: !estreito && direita.visible ? direita.implicitWidth + 8 : 0

    implicitWidth: 280
    implicitHeight: Math.max(textos.implicitHeight, estreito ? 0 : direita.implicitHeight) + 2 * margem
    opacity: habilitado ? 1 : 0.6
    enabled: habilitado
    Accessible.role: Accessible.ListItem
    Accessible.name: titulo
    Accessible.description: aviso + (aviso && selo ? ", " : "") + selo + ((aviso || selo) && marca ? ", " : "") + marca

    Rectangle {
        anchors.fill: parent
        visible: tile.emoldurado
        radius: 5
        color: tile.sobreBranco ? "white" : "transparent"
        border.width: tile.sobreBranco ? 1 : 0
        border.color: AppTheme.color
    }

    Column {
        id: textos
        x: tile.margem
        y: tile.margem
        width: tile.width - 2 * tile.margem - tile.larguraDireita
        spacing: 2

        Label {
            width: parent.width
            text: tile.titulo
            font.pixelSize: 15
            font.weight: Font.Medium
            elide: Text.ElideRight
            maximumLineCount: 1
            color: tile.corTexto
        }

        // Wrapped rather than cut: in a half-width list of a narrow window the occupation would not show.
        Repeater {
            model: tile.linhas
            delegate: Label {
                required property string modelData
                width: textos.width
                text: modelData
                textFormat: Text.StyledText
                font.pixelSize: 13
                wrapMode: Text.Wrap
                color: tile.corLinhas
            }
        }

        Label {
            width: parent.width
            visible: tile.lotes.length > 0
            text: tile.lotes
            textFormat: Text.StyledText
            font.pixelSize: 13
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 2
            color: tile.corLinhas
        }

        Label {
            visible: tile.aviso.length > 0
            text: tile.aviso
            font.pixelSize: 12
            color: tile.corAviso
        }

        // Under the lines on a narrow tile.
        Item {
            width: parent.width
            visible: tile.estreito && direita.visible
            implicitHeight: visible ? direita.implicitHeight + 4 : 0
        }
    }

    Item {
        id: direita
        visible: tile.selo.length > 0 || tile.marca.length > 0
        implicitWidth: tile.selo.length > 0 ? badge.implicitWidth : marcaTexto.implicitWidth
        implicitHeight: tile.selo.length > 0 ? badge.implicitHeight : marcaTexto.implicitHeight
        width: implicitWidth
        height: implicitHeight
        x: tile.estreito ? tile.margem : tile.width - tile.margem - width
        y: tile.estreito ? tile.margem + textos.implicitHeight - height : (tile.height - height) / 2

        MireldaBadge {
            id: badge
            visible: tile.selo.length > 0
            label: tile.selo
            fill: tile.corSelo
        }

        Label {
            id: marcaTexto
            visible: tile.selo.length === 0 && tile.marca.length > 0
            text: tile.marca
            font.pixelSize: 12
            font.bold: true
            horizontalAlignment: Text.AlignRight
            color: tile.corMarca
        }
    }
}
