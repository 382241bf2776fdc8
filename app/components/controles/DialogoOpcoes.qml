pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik

// A plain list of options: tapping one answers its index; Escape or a tap outside answers nothing.
FocoNaTelaDialog {
    id: dialog

    objectName: "dialogoOpcoes"

    property DialogRequest request: null
    property var opcoes: []
    property bool respondido: false

    function responder(valor: var) {
        if (respondido)
            return
        respondido = true
        if (request)
            request.finishWith(valor)
        close()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 48, 320) : 320
    padding: 8
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    // The options stand in a positioner: a layout of this Qt keeps a removed row until its next polish, and a
    // resize before then reads it freed.
    contentItem: Column {
        id: opcoes
        spacing: 0

        Repeater {
            model: dialog.opcoes
            delegate: ItemDelegate {
                id: opcao
                required property string modelData
                required property int index
                width: opcoes.width
                objectName: "opcao" + index
                focusPolicy: Qt.NoFocus
                text: modelData
                font.pixelSize: 16
                onClicked: dialog.responder(index)
                Accessible.name: modelData
            }
        }
    }
}
