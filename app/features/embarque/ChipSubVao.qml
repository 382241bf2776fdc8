import QtQuick
import Dromik

// A small pill holding an icon and a short text in one colour over another. Announced as a whole by
// `anuncio`; its parts are silent.
Rectangle {
    id: chip

    property string icone
    property string texto
    property color corFundo
    property color corTexto
    property string anuncio: texto

    radius: height / 2
    color: corFundo
    implicitWidth: linha.implicitWidth + 16
    implicitHeight: Math.max(linha.implicitHeight + 6, 22)

    Row {
        id: linha

        anchors.centerIn: parent
        spacing: 4

        Icon {
            name: chip.icone
            size: 14
            color: chip.corTexto
            anchors.verticalCenter: parent.verticalCenter
        }

        Text {
            text: chip.texto
            visible: text.length > 0
            color: chip.corTexto
            font.pixelSize: 12
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
        }
    }

    Accessible.role: Accessible.StaticText
    Accessible.name: anuncio
}
