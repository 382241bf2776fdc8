import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Embarque

// A sub-bay entry of the occupancy-aware lists, and their chosen value: its name and, at its end, whether it
// is free or which shipment occupies it. The list's own tap chooses it.
Item {
    id: entrada

    // The list's roles; the screen marks them required where it uses this as a delegate.
    property string titulo
    property string subtitulo
    property bool habilitado: true
    property bool selecionado
    property int index
    property var extras: ({})

    readonly property bool ocupado: extras.ocupado === true

    width: ListView.view ? ListView.view.width : parent ? parent.width : implicitWidth
    implicitWidth: 280
    implicitHeight: linha.implicitHeight + 20
    enabled: habilitado
    Accessible.role: Accessible.ListItem
    Accessible.name: titulo
    Accessible.description: chip.anuncio
    Accessible.selected: selecionado

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.topMargin: 2
        anchors.bottomMargin: 2
        radius: 5
        color: entrada.selecionado ? "white" : "transparent"
        border.width: entrada.selecionado ? 1 : 0
        border.color: AppTheme.color
    }

    RowLayout {
        id: linha

        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12

        Label {
            Layout.fillWidth: true
            text: entrada.titulo
            elide: Text.ElideRight
            font.pixelSize: 15
            font.bold: entrada.selecionado
            color: entrada.selecionado ? Qt.rgba(0, 0, 0, 0.87) : entrada.Material.foreground
            Accessible.ignored: true
        }

        ChipSubVao {
            id: chip
            objectName: "chipSubVao"
            icone: entrada.ocupado ? "lock" : "check_circle"
            texto: entrada.ocupado ? entrada.extras.remessa : L.t("Livre", "Libre", "Free")
            corFundo: entrada.ocupado ? entrada.Material.accent : ScreenColors.freePlace
            corTexto: "white"
            anuncio: entrada.ocupado ? L.t("Ocupado pela remessa ", "Ocupado por la entrega ", "Occupied by shipment ")
                                       + entrada.extras.remessa
                                     : texto
        }
    }
}
