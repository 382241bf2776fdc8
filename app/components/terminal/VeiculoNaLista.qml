import QtQuick
import QtQuick.Controls
import Dromik

// A vehicle of the gate screens' lists: a white box whose border tells how much of its invoice is received.
Item {
    id: veiculo

    // Given by the list: each user declares them required.
    property string titulo
    property string subtitulo
    property bool habilitado: true
    property bool selecionado
    property int index
    property var extras: ({})

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: 280
    implicitHeight: textos.implicitHeight + 28
    enabled: habilitado
    Accessible.role: Accessible.ListItem
    Accessible.name: titulo
    Accessible.description: subtitulo
    Accessible.selected: selecionado

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.topMargin: 3
        anchors.bottomMargin: 3
        radius: 5
        color: "white"
        border.width: veiculo.selecionado ? 3 : 2
        border.color: veiculo.extras.corBorda ?? ScreenColors.neutral
    }

    Column {
        id: textos
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Label {
            width: parent.width
            text: veiculo.titulo
            font.pixelSize: 15
            font.weight: veiculo.selecionado ? Font.Medium : Font.Normal
            elide: Text.ElideRight
            color: Qt.rgba(0, 0, 0, 0.87)
        }

        Label {
            width: parent.width
            text: veiculo.subtitulo
            font.pixelSize: 13
            color: Qt.rgba(0, 0, 0, 0.6)
        }
    }
}
