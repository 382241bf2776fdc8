pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.InterrupcaoEmbarque

// Stoppages of loading: trip, hold, level and crane, the hold's state, the cause from the grouped
// catalogue, the time and a remark; INICIAR starts a stoppage on a free hold, FINALIZAR ends the open one.
// Every rule lives in InterrupcaoEmbarqueModel; outcomes come as toasts.
TelaFeature {
    id: screen

    objectName: "InterrupcaoEmbarque"
    titulo: L.t("INTERRUPÇÕES", "INTERRUPCIONES", "INTERRUPTIONS")
    envio: formulario.envio

    readonly property InterrupcaoEmbarqueModel model: InterrupcaoEmbarqueModel {}
    readonly property InterrupcaoEmbarqueFormulario formulario: model.formulario

    Component.onCompleted: model.executarCarregarInicial()

    FormCard {
        id: card

        anchors.centerIn: parent
        width: Math.min(parent.width * 0.9, 960)
        height: parent.height * 0.88

        // Loads under way, and the failed first load with its retry.
        Carregamento {
            objectName: "cargaInicial"
            Layout.fillWidth: true
            estado: screen.model.cargaInicial
            outrosCarregando: screen.model.carregandoNavio
        }

        SearchableDropdown {
            objectName: "viagem"
            Layout.fillWidth: true
            label: L.t("Viagem", "Viaje", "Voyage")
            controller: screen.model.viagemDropdown
        }

        GridLayout {
            id: seletores

            Layout.fillWidth: true
            columns: width >= 600 ? 3 : 1
            columnSpacing: 12
            rowSpacing: 14

            Selecao {
                objectName: "porao"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Porão", "Bodega", "Hold")
                lista: screen.model.listaPoroes
            }

            Selecao {
                objectName: "nivel"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Nível", "Nivel", "Level")
                lista: screen.model.listaNiveis
            }

            Selecao {
                objectName: "grua"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Guindaste", "Grúa", "Crane")
                lista: screen.model.listaGruas
            }
        }

        // The chosen hold's state.
        ProgressBar {
            Layout.fillWidth: true
            visible: screen.model.carregandoBodega
            indeterminate: visible
            Material.accent: AppTheme.color
        }

        FalhaCarregar {
            objectName: "falhaBodega"
            Layout.fillWidth: true
            visible: screen.model.falhaBodega
            onTentar: screen.model.tentarPoraoDeNovo()
        }

        AvisoSemPeriodo {
            objectName: "semPeriodo"
            Layout.fillWidth: true
            visible: screen.model.semPeriodo
            numero: screen.model.numeroPorao
        }

        CartaoFatoAberto {
            objectName: "fatoAberto"
            Layout.fillWidth: true
            visible: screen.model.aberta
            desde: screen.model.abertaDesde
            textoCausa: screen.model.textoCausaAberta
        }

        ListaCausasInterrupcao {
            Layout.fillWidth: true
            itens: screen.formulario.itensCausas
            busca: screen.formulario.busca
            enabled: screen.model.livre
            mostrarLista: screen.model.livre
            semResultados: screen.formulario.semResultados
            onBuscaAlterada: texto => screen.formulario.alterarBusca(texto)
            onCausaEscolhida: linha => screen.formulario.escolherCausa(linha)
        }

        CustomDateTimePicker {
            objectName: "hora"
            Layout.fillWidth: true
            labelDate: screen.model.aberta ? L.t("Término", "Término", "End") : L.t("Início", "Inicio", "Start")
            placeHolder: L.t("Agora", "Ahora", "Now")
            iconPosition: DateTimePickerModel.Left
            selectedDateTime: screen.formulario.hora
            onEdited: moment => screen.formulario.alterarHora(moment)
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Input {
                id: observacao

                objectName: "observacao"
                Layout.fillWidth: true
                label: L.t("Observação", "Observación", "Remarks")
                hint: label
                maximumLength: 50
                // While a stoppage is open this is its remark, read-only.
                text: screen.formulario.observacaoExibida
                enabled: screen.model.livre
                onTextEdited: texto => screen.formulario.alterarObservacao(texto)

                Rectangle {
                    anchors.fill: parent
                    anchors.topMargin: 8
                    z: -1
                    radius: AppTheme.light.fieldRadius
                    visible: !observacao.enabled
                    color: Material.theme === Material.Dark ? Qt.rgba(1, 1, 1, 0.06) : ScreenColors.disabledFieldLight
                }
            }

            Label {
                Layout.alignment: Qt.AlignRight
                text: observacao.text.length + "/50"
                font.pixelSize: 12
                color: Material.hintTextColor
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            RaisedButton {
                objectName: "iniciar"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: L.t("INICIAR", "INICIAR", "START")
                enabled: screen.formulario.podeIniciar
                onClicked: screen.formulario.executarIniciar()
                Accessible.name: text
            }

            RaisedButton {
                objectName: "finalizar"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: L.t("FINALIZAR", "FINALIZAR", "FINISH")
                enabled: screen.formulario.podeFinalizar
                onClicked: screen.formulario.executarFinalizar()
                Accessible.name: text
            }
        }
    }
}
