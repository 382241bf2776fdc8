import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtMultimedia
import Dromik

// The camera's live picture in a window of its own, with the shutter and a way back. The camera behind
// it is run from C++: it shows through `saida`, says when it can take a picture (`pronta`), and hears
// `disparar` and `cancelar`.
Rectangle {
    id: visor

    property string textoCancelar
    property string textoCapturar
    property bool pronta: false

    signal disparar()
    signal cancelar()

    implicitWidth: 720
    implicitHeight: 600
    color: "black"
    focus: true
    Material.theme: Material.Dark
    Material.accent: "white"

    Keys.onEscapePressed: visor.cancelar()
    Keys.onReturnPressed: if (visor.pronta) visor.disparar()
    Keys.onSpacePressed: if (visor.pronta) visor.disparar()

    VideoOutput {
        objectName: "saida"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: barra.top
        fillMode: VideoOutput.PreserveAspectFit
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: !visor.pronta
        visible: running
    }

    Rectangle {
        id: barra
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 104
        color: ScreenColors.cameraBar

        Button {
            objectName: "cancelar"
            anchors.left: parent.left
            anchors.leftMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            focusPolicy: Qt.NoFocus
            text: visor.textoCancelar
            onClicked: visor.cancelar()
        }

        // The shutter: a white disc in a ring.
        AbstractButton {
            id: obturador
            objectName: "disparar"
            anchors.centerIn: parent
            width: 76
            height: 76
            enabled: visor.pronta
            focusPolicy: Qt.NoFocus
            opacity: enabled ? 1 : 0.4
            Accessible.role: Accessible.Button
            Accessible.name: visor.textoCapturar
            onClicked: visor.disparar()
            background: Rectangle {
                radius: width / 2
                color: "transparent"
                border.width: 4
                border.color: "white"
                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width - 16
                    height: width
                    radius: width / 2
                    color: obturador.pressed ? ScreenColors.shutterPressed : "white"
                }
            }
        }
    }
}
