import QtQuick
import QtQuick.Layouts
import Dromik

// The two gate buttons of a gate screen: GATE IN at the left, GATE OUT at the right, each 40 % of the row,
// both spinning while a passage is being registered.
Item {
    id: botoes

    property string rotuloGateIn: L.t("GATE IN", "ENTRADA PUERTA", "GATE IN")
    property string rotuloGateOut: L.t("GATE OUT", "SALIDA PUERTA", "GATE OUT")
    property bool gateInPronto: false
    property bool gateOutPronto: false
    property bool processando: false

    signal gateIn()
    signal gateOut()

    // The keyboard on GATE OUT: where the clerk goes on once the vehicle is in.
    function focarGateOut() {
        botaoGateOut.forceActiveFocus(Qt.TabFocusReason)
    }

    Layout.fillWidth: true
    implicitHeight: botaoGateIn.implicitHeight

    BotaoPronto {
        id: botaoGateIn
        objectName: "gateIn"
        anchors.left: parent.left
        width: parent.width * 0.4
        rotulo: botoes.rotuloGateIn
        pronto: botoes.gateInPronto
        processando: botoes.processando
        onClicked: botoes.gateIn()
    }

    BotaoPronto {
        id: botaoGateOut
        objectName: "gateOut"
        anchors.right: parent.right
        width: parent.width * 0.4
        rotulo: botoes.rotuloGateOut
        pronto: botoes.gateOutPronto
        processando: botoes.processando
        onClicked: botoes.gateOut()
    }
}
