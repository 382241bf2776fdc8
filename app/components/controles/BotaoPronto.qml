import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik

// A button green while what it does is ready, grey otherwise (never disabled: the colour only tells what to
// expect), a spinner in place of the caption while its operation waits: the gate buttons, the stoppage buttons.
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
