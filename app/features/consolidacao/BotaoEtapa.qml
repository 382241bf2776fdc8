import QtQuick
import Dromik
import Dromik.Consolidacao

// The confirm button of steps 1 to 5, with a spinner while anything runs.
BotaoConfirmar {
    id: botao

    property ConsolidacaoUnificadaTela tela: null
    property int numero: 1
    readonly property string rotulo: tela !== null && tela.revisao >= 0 ? tela.textoBotaoEtapa(numero)
                                                                          : L.t("CONFIRMAR ETAPA", "CONFIRMAR ETAPA",
                                                                                "CONFIRM STEP")

    objectName: "confirmarEtapa" + numero
    carregando: tela !== null && tela.modelo.carregando
    text: carregando ? "" : rotulo
    enabled: tela !== null && tela.revisao >= 0 && tela.botaoEtapaAtivo(numero)
    Accessible.name: rotulo
    onClicked: if (tela) tela.confirmarEtapa(numero)
}
