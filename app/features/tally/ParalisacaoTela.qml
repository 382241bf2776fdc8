pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Tally

// Stoppages of trips of any mode but the maritime: mode, trip and vehicle, then a type with its responsible
// or one of the vehicle's open stoppages, the start and the end, and the two buttons. Every rule lives in
// EstadoParalisacaoTela and ParalisacaoModel.
TelaFeature {
    id: screen

    objectName: "ParalisacaoTela"
    titulo: L.t("PARALISAÇÃO", "INTERRUPCIÓN", "STOPPAGE")
    envio: model.envio

    readonly property EstadoParalisacaoTela estado: EstadoParalisacaoTela {}
    readonly property ParalisacaoModel model: estado.model
    readonly property string textoNenhum: L.t("Nenhum item selecionado", "Ningún elemento seleccionado",
                                              "No item selected")

    FormCard {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 16
        width: Math.min(640, parent.width - 32)
        height: Math.min(implicitHeight, parent.height - 32)
        implicitHeight: campos.implicitHeight + 32

        ColumnLayout {
            id: campos
            Layout.fillWidth: true
            spacing: 14

            SearchableDropdown {
                objectName: "modal"
                Layout.fillWidth: true
                label: "Modal"
                textoNenhum: screen.textoNenhum
                controller: screen.estado.modalDropdown
            }

            SearchableDropdown {
                objectName: "viagem"
                Layout.fillWidth: true
                enabled: screen.estado.viagemHabilitada
                label: L.t("Viagem", "Viaje", "Trip")
                textoNenhum: screen.textoNenhum
                controller: screen.model.viagemKey
            }

            VeiculoDropdown {
                enabled: screen.estado.veiculoHabilitado
                label: L.t("Veiculo", "Vehículo", "Vehicle")
                textoNenhum: screen.textoNenhum
                controller: screen.model.nfKey
            }

            SearchableDropdown {
                objectName: "paralisacaoEmAberto"
                Layout.fillWidth: true
                enabled: screen.estado.emAbertoHabilitada
                label: L.t("Paralisações em aberto", "Interrupciones abiertas", "Open Stoppages")
                textoNenhum: screen.estado.textoSemParalisacao
                controller: screen.model.paralisacaoEmAbertoKey
                delegateEscolhido: Component { EscolhidaInteira {} }
            }

            SearchableDropdown {
                objectName: "tipoParalisacao"
                Layout.fillWidth: true
                enabled: screen.estado.tipoHabilitado
                label: L.t("Tipo Paralisação", "Tipo de Interrupción", "Stoppage Type")
                textoNenhum: screen.estado.textoSemTipo
                controller: screen.model.tipoParalisacaoKey
            }

            SearchableDropdown {
                objectName: "responsavel"
                Layout.fillWidth: true
                enabled: screen.estado.tipoHabilitado
                label: L.t("Responsavel: ", "Responsable: ", "Responsible: ")
                textoNenhum: screen.textoNenhum
                controller: screen.model.responsavelKey
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 16

                Input {
                    objectName: "inicio"
                    Layout.fillWidth: true
                    label: L.t("Inicio", "Inicio", "Start")
                    hint: label
                    suffixIcon: "calendar_today"
                    readOnly: true
                    enabled: screen.estado.inicioAtivo
                    text: screen.model.horarioEntrada
                    onTapped: screen.estado.escolherInicio()
                    Accessible.name: label
                }

                Input {
                    objectName: "fim"
                    Layout.fillWidth: true
                    label: L.t("Fim", "Fin", "End")
                    hint: label
                    suffixIcon: "calendar_today"
                    readOnly: true
                    enabled: screen.estado.fimAtivo
                    text: screen.model.horarioSaida
                    onTapped: screen.estado.escolherFim()
                    Accessible.name: label
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 8
                spacing: 16

                BotaoPronto {
                    objectName: "iniciarParalisacao"
                    Layout.fillWidth: true
                    rotulo: screen.estado.rotuloInicio
                    pronto: screen.estado.inicioPronto
                    processando: screen.model.processando
                    onClicked: screen.estado.iniciar()
                }

                BotaoPronto {
                    objectName: "finalizarParalisacao"
                    Layout.fillWidth: true
                    rotulo: L.t("Finalizar Paralisação", "Finalizar Interrupción", "Finish Stoppage")
                    pronto: screen.estado.fimPronto
                    processando: screen.model.processando
                    onClicked: screen.estado.finalizar()
                }
            }
        }
    }

    // The day, then the time of day, of either time field; the calendar always in Brazilian Portuguese.
    QtObject {
        id: dialogos
        property PickerDialog data: null
        property PickerDialog hora: null
    }

    Connections {
        target: screen.model.seletor
        function onStepChanged() {
            const seletor = screen.model.seletor
            if (seletor.step === DateTimePickerModel.ChoosingDate && !dialogos.data)
                dialogos.data = fabricaData.createObject(screen, { picker: seletor, localeName: "pt_BR" }) as PickerDialog
            else if (seletor.step === DateTimePickerModel.ChoosingTime && !dialogos.hora)
                dialogos.hora = fabricaHora.createObject(screen, { picker: seletor }) as PickerDialog
        }
    }

    Component {
        id: fabricaData
        DatePickerDialog {}
    }

    Component {
        id: fabricaHora
        TimePickerDialog {}
    }

    // The chosen open stoppage whole, on as many lines as it takes: reason, responsible and plate tell the clerk
    // which one it is.
    component EscolhidaInteira: Label {
        required property string titulo
        required property string subtitulo
        required property bool habilitado
        required property bool selecionado
        required property int index

        width: parent ? parent.width : 0
        text: titulo
        font.pixelSize: 15
        wrapMode: Text.Wrap
        color: enabled ? Material.foreground : Material.hintTextColor
    }
}
