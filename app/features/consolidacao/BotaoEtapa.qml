import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik
import Dromik.Consolidacao

// The confirm button of steps 1 to 5, with a spinner while anything runs.
RaisedButton {
    id: botao

    property ConsolidacaoUnificadaTela tela: null
    property int numero: 1
    readonly property bool carregando: tela !== null && tela.modelo.carregando
    readonly property string rotulo: tela !== null && tela.revisao >= 0 ? tela.textoBotaoEtapa(numero)
                                                                          : L.t("CONFIRMAR ETAPA", "CONFIRMAR ETAPA",
                                                                                "CONFIRM STEP")

    objectName: "confirmarEtapa" + numero
    text: carregando ? "" : rotulo
    enabled: tela !== null && tela.revisao >= 0 && tela.botaoEtapaAtivo(numero)
    Accessible.name: rotulo
    onClicked: if (tela) tela.confirmarEtapa(numero)

    BusyIndicator {
        anchors.centerIn: parent
        width: 28
        height: 28
        running: botao.carregando
        visible: running
        Material.accent: "white"
    }
}
