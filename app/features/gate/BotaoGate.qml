import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik

// GATE IN or GATE OUT of the gate screens: green while the vehicle is ready for it, grey otherwise (never
// disabled: the colour only tells what to expect), a spinner in place of the caption while an operation waits.
RaisedButton {
    id: botao

    property string rotulo: "GATE"
    property bool pronto: false
    property bool processando: false

    fill: pronto ? AppTheme.metColor : ScreenColors.neutral
    text: processando ? "" : rotulo
    Accessible.name: rotulo

    BusyIndicator {
        anchors.centerIn: parent
        width: 28
        height: 28
        running: botao.processando
        visible: running
        Material.accent: "white"
    }
}
