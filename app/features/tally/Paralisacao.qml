import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Tally

// The single-berth tally's stoppages of the hub's trip: a reason, then the start and end buttons. Every rule
// lives in ParalisacaoTally.
TelaFeature {
    id: screen

    objectName: "Paralisacao"
    titulo: L.t("PARALISAÇÃO", "INTERRUPCIÓN", "STOPPAGE")
    envio: model.envio

    property alias modalJson: tela.modalJson
    property alias viagemJson: tela.viagemJson

    readonly property ParalisacaoTally model: ParalisacaoTally {
        id: tela
        noTopo: screen.StackView.status === StackView.Active
    }

    Component.onCompleted: tela.abrir()

    FormCard {
        anchors.centerIn: parent
        width: Math.min(420, parent.width - 32)
        height: Math.min(implicitHeight, parent.height - 32)
        implicitHeight: campos.implicitHeight + 32

        ColumnLayout {
            id: campos
            Layout.fillWidth: true
            spacing: 14

            Carregamento {
                objectName: "carregandoMotivos"
                Layout.fillWidth: true
                visible: tela.carregandoMotivos
                outrosCarregando: tela.carregandoMotivos
            }

            Selecao {
                objectName: "motivo"
                visible: !tela.carregandoMotivos
                enabled: tela.motivoHabilitado
                Layout.fillWidth: true
                label: L.t("Motivo Paralisação", "Motivo de Interrupción", "Stoppage Reason")
                lista: tela.listaMotivos
                Accessible.name: label
            }

            Label {
                objectName: "responsavel"
                Layout.fillWidth: true
                text: L.t("Responsavel: ", "Responsable: ", "Responsible: ") + tela.responsavel
                wrapMode: Text.Wrap
            }

            Label {
                objectName: "tituloEncoste"
                Layout.alignment: Qt.AlignHCenter
                text: tela.tituloEncoste
                font.bold: true
                font.pixelSize: Application.font.pixelSize * 1.3
            }

            Input {
                objectName: "observacao"
                visible: tela.observacaoVisivel
                Layout.fillWidth: true
                label: L.t("Observações", "Observaciones", "Observations")
                prefixIcon: "comment"
                maximumLength: 250
                text: tela.observacao
                onTextChanged: tela.observacao = text
                Accessible.name: label
            }

            LinhaParalisacao {
                objectName: "linhaInicio"
                icone: "timer"
                rotulo: L.t("Início:   ", "Inicio:   ", "Start:    ")
                acao: L.t("Iniciar paralisação", "Iniciar interrupción", "Start stoppage")
                texto: tela.textoInicio
                onAcionado: tela.iniciar()
            }

            LinhaParalisacao {
                objectName: "linhaFim"
                icone: "timer_off"
                rotulo: L.t("Fim:      ", "Fin:      ", "End:      ")
                acao: L.t("Encerrar paralisação", "Finalizar interrupción", "End stoppage")
                texto: tela.textoFim
                onAcionado: tela.finalizar()
            }
        }
    }

    BarraIncluindo {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        ativa: tela.incluindo
    }
}
