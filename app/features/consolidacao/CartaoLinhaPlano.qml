import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik

// A delivery line of the consolidation plan as a list draws it: its priority badge and booking (with the
// sub-bay and bay where `mostrarVaos`), then the rows each screen adds below.
ColumnLayout {
    id: linha

    // The list's roles; the screens mark them required where they use this as a delegate.
    property string titulo
    property string subtitulo
    property bool habilitado: true
    property bool selecionado
    property int index
    property var extras: ({})
    readonly property string prioridade: extras.prioridade ?? ""
    property bool mostrarVaos: false

    component Chip: Rectangle {
        id: chip

        property string texto
        property color cor

        visible: texto.length > 0
        implicitWidth: rotuloChip.implicitWidth + 12
        implicitHeight: 20
        radius: 10
        color: Qt.rgba(cor.r, cor.g, cor.b, 0.18)
        Label {
            id: rotuloChip
            anchors.centerIn: parent
            text: chip.texto
            font.pixelSize: 11
        }
    }

    width: parent ? parent.width : 0
    spacing: 3

    RowLayout {
        Layout.fillWidth: true
        spacing: 6
        Rectangle {
            visible: linha.prioridade.length > 0
            implicitWidth: textoPrioridade.implicitWidth + 10
            implicitHeight: 20
            radius: 4
            color: ScreenColors.priority
            Label {
                id: textoPrioridade
                anchors.centerIn: parent
                text: "P" + linha.prioridade
                color: "white"
                font.bold: true
            }
        }
        Label {
            Layout.fillWidth: true
            text: linha.titulo
            font.bold: true
            font.pixelSize: 16
            elide: Text.ElideRight
        }
        Chip { visible: linha.mostrarVaos && texto.length > 0; texto: linha.extras.subvao ?? ""; cor: ScreenColors.priority }
        Chip { visible: linha.mostrarVaos && texto.length > 0; texto: linha.extras.vao ?? ""; cor: AppTheme.successColor }
    }
}
