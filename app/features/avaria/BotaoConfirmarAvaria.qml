import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Avaria

// The confirm button of both damage report screens: a spinner instead of its text while reports go out.
RaisedButton {
    id: botao

    property AvariaBase model

    objectName: "confirmar"
    Layout.alignment: Qt.AlignRight
    implicitWidth: 160
    text: botao.model !== null && botao.model.processando ? "" : L.t("CONFIRMAR", "CONFIRMAR", "CONFIRM")
    // Qt 6.4's type information has no Qt.application.font.
    // qmllint disable
    font.pixelSize: Qt.application.font.pixelSize * 1.2
    // qmllint enable
    onClicked: botao.model.confirmar()
    Accessible.name: L.t("CONFIRMAR", "CONFIRMAR", "CONFIRM")

    BusyIndicator {
        anchors.centerIn: parent
        width: 28
        height: 28
        running: botao.model !== null && botao.model.processando
        visible: running
        Material.accent: "white"
    }
}
