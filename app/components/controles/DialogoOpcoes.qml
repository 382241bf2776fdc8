pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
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

    contentItem: ColumnLayout {
        spacing: 0

        Repeater {
            model: dialog.opcoes
            delegate: ItemDelegate {
                id: opcao
                required property string modelData
                required property int index
                Layout.fillWidth: true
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
