import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik
import Dromik.Recebimento

// "CONFIRMAR" beside a discharge time (or another action of the vehicle receiving forms): green while its
// conditions hold, grey otherwise, but always tappable (the model checks again and does nothing when they
// fail). While any button of the form works it shows a spinner in place of its text.
RaisedButton {
    id: botao

    property bool pronto: false
    property bool ocupado: false
    property string rotulo: L.t("CONFIRMAR", "CONFIRMAR", "CONFIRM")

    fill: pronto ? AppTheme.metColor : ScreenColors.neutral
    text: ocupado ? "" : rotulo
    implicitWidth: 156
    Accessible.name: rotulo
    Accessible.description: ocupado ? L.t("Processando", "Procesando", "Processing") : ""

    BusyIndicator {
        anchors.centerIn: parent
        width: 28
        height: 28
        visible: botao.ocupado
        running: botao.ocupado
        Material.accent: "white"
    }
}
