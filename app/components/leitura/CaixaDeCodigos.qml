pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Dromik

// The codes read so far in a white box with a black border, wrapped and centred, scrolling when they do not
// fit; a tap on a code tells which (the screen asks before it takes it out, or takes it out at once).
Rectangle {
    id: caixa

    property var codigos: [] // the codes, as a list of texts
    signal codigoTocado(string codigo)

    color: "white"
    radius: 5
    border.color: "black"
    border.width: 1

    Flickable {
        id: rolagem
        anchors.fill: parent
        anchors.margins: 8
        contentHeight: fluxo.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Flow {
            id: fluxo
            width: rolagem.width
            // Centred: the lines stay within the widest one, which is moved to the middle.
            x: Math.max(0, (rolagem.width - childrenRect.width) / 2)
            spacing: 12

            Repeater {
                model: caixa.codigos

                delegate: ItemDelegate {
                    id: codigo

                    required property string modelData
                    objectName: "codigo-" + modelData
                    text: modelData
                    padding: 4
                    // Black on the white box, whatever the theme.
                    contentItem: Label {
                        text: codigo.text
                        color: "black"
                    }
                    Accessible.name: L.t("Remover ", "Eliminar ", "Remove ") + modelData
                    onClicked: caixa.codigoTocado(modelData)
                }
            }
        }
    }
}
