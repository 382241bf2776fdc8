import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik

// "CONFIRMAR" of the hub screens: a spinner in place of its text while the action runs.
RaisedButton {
    id: botao

    property bool carregando: false

    objectName: "confirmar"
    text: carregando ? "" : L.t("CONFIRMAR", "CONFIRMAR", "CONFIRM")
    implicitWidth: 160
    Accessible.name: L.t("CONFIRMAR", "CONFIRMAR", "CONFIRM")

    BusyIndicator {
        anchors.centerIn: parent
        width: 28
        height: 28
        running: botao.carregando
        visible: running
        Material.accent: "white"
    }
}
