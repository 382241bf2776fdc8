import QtQuick
import QtQuick.Layouts
import Dromik

// "Voltar" on red, which leaves the screen, and the buffer's finalize button: green when it finalizes, amber
// or grey when it asks to reset (grey is not disabled).
RowLayout {
    id: botoes

    property BufferDeQuadra modelo
    property real larguraTela: 800
    property real alturaTela: 600
    property string textoFinalizar: L.t("Finalizar Buffer", "Finalizar Buffer", "Finish Buffer")
    property string textoDesfinalizar: L.t("Desfinalizar Buffer", "Desfinalizar Buffer", "Unfinish Buffer")

    spacing: 12

    Item { Layout.fillWidth: true }

    RaisedButton {
        objectName: "voltarTela"
        Layout.preferredWidth: botoes.larguraTela * 0.4
        Layout.preferredHeight: Math.max(40, botoes.alturaTela * 0.05)
        fill: AppTheme.unmetColor
        font.pixelSize: 20
        text: L.t("Voltar", "Volver", "Back")
        onClicked: UiPort.voltar()
    }

    RaisedButton {
        objectName: "finalizar"
        readonly property int estado: botoes.modelo ? botoes.modelo.finalizacao.botaoFinalizar : 0
        Layout.preferredWidth: botoes.larguraTela * 0.4
        Layout.preferredHeight: Math.max(40, botoes.alturaTela * 0.05)
        fill: estado === 1 ? AppTheme.metColor : estado === 2 ? ScreenColors.pending : ScreenColors.neutral
        font.pixelSize: 20
        text: estado >= 2 ? botoes.textoDesfinalizar : botoes.textoFinalizar
        onClicked: botoes.modelo.finalizacao.pressionarFinalizar()
    }

    Item { Layout.fillWidth: true }
}
