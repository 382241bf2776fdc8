import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.Recebimento

// One moment of the vehicle's discharge (its pre-discharge, start or end): when it was recorded, and the
// "CONFIRMAR" that records it now.
RowLayout {
    id: momento

    property alias nomeCampo: campo.objectName
    property alias nomeBotao: botao.objectName
    property string rotulo: L.t("Descarga", "Descarga", "Discharge")
    property alias texto: campo.text
    property alias pronto: botao.pronto
    property alias ocupado: botao.ocupado

    signal confirmar()

    Layout.fillWidth: true
    spacing: 12

    ReadOnlyField {
        id: campo
        Layout.fillWidth: true
        label: momento.rotulo
    }

    BotaoDescarga {
        id: botao
        Layout.alignment: Qt.AlignBottom
        onClicked: momento.confirmar()
    }
}
