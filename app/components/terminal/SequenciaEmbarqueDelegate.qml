pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik

// A sequence in the loading screens' lists: kind and quantity in bold, grey once loaded, else blue for a
// normal one and orange for an inverted one ("Normal" reads alike in every language); the choice in a white
// box outlined in black.
Item {
    id: entrada

    // The list's roles; the screens mark them required where they use this as a delegate.
    property string titulo
    property string subtitulo
    property bool habilitado: true
    property bool selecionado
    property bool destacada
    property int index

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: 280
    implicitHeight: textos.implicitHeight + 18
    enabled: habilitado
    Accessible.role: Accessible.ListItem
    Accessible.name: titulo
    Accessible.description: subtitulo
    Accessible.selected: selecionado

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        anchors.topMargin: 1
        anchors.bottomMargin: 1
        radius: 5
        color: entrada.selecionado ? "white" : hover.hovered ? entrada.Material.rippleColor : "transparent"
        border.width: entrada.selecionado ? 1 : 0
        border.color: "black"
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }

    Column {
        id: textos
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Label {
            width: parent.width
            text: entrada.titulo
            font.pixelSize: 15
            font.bold: true
            wrapMode: Text.Wrap
            color: entrada.destacada && entrada.Material.theme === Material.Dark ? ScreenColors.sequenceHighlightedDark
                 : entrada.destacada ? ScreenColors.sequenceHighlighted
                 : entrada.titulo.startsWith("Normal") ? ScreenColors.sequenceNormal : ScreenColors.sequenceOther
        }

        Label {
            width: parent.width
            text: entrada.subtitulo
            font.pixelSize: 13
            wrapMode: Text.Wrap
            color: entrada.selecionado ? Qt.rgba(0, 0, 0, 0.6) : entrada.Material.secondaryTextColor
        }
    }
}
