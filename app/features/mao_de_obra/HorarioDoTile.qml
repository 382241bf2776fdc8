import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.MaoDeObra

// The start or the end of a worker's tile: an alarm clock, the bold label and the date and time.
RowLayout {
    id: linha

    property string rotulo
    property string valor

    Layout.fillWidth: true
    spacing: 10

    Icon {
        name: "alarm"
        color: "white"
    }

    TextoDoTile {
        Layout.fillWidth: false
        text: linha.rotulo
        font.bold: true
    }

    TextoDoTile {
        objectName: "valor"
        text: linha.valor
    }
}
