import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Tally

// The stoppages of the hub's multi-berth trip, by reason: the reason, the observation, the start and the
// end, then "Registrar Paralisação". Every rule lives in ParalisacaoMultiencosteTela.
TelaFeature {
    id: screen

    objectName: "ParalisacaoMultiencoste"
    titulo: L.t("PARALISAÇÃO", "INTERRUPCIÓN", "STOPPAGE")
    envio: model.envio
    comMenuLateral: false

    property alias viagemJson: tela.viagemJson

    readonly property ParalisacaoMultiencosteTela model: ParalisacaoMultiencosteTela {
        id: tela
    }

    Component.onCompleted: tela.abrir()

    MolduraMultiencoste {
        anchors.fill: parent
        nomeCartao: "formParalisacao"
        ocupado: tela.processando

        TituloMultiencoste {
            text: L.t("Tipo de Paralisação", "Tipo de Interrupción", "Stoppage Type")
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            IconeMultiencoste {
                name: "warning"
            }

            SearchableDropdown {
                objectName: "motivo"
                Layout.fillWidth: true
                label: L.t("Tipo Paralisação", "Tipo de Interrupción", "Stoppage Type")
                placeholder: L.t("Tipo Paralisação", "Tipo de Interrupción", "Stoppage Type")
                controller: tela.motivoDropdown
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: viagem.implicitHeight + 16
            radius: 4
            color: screen.cor

            Label {
                id: viagem
                objectName: "viagem"
                anchors.centerIn: parent
                text: L.t("Viagem ", "Viaje ", "Voyage ") + tela.numviagem
                color: "white"
                font.bold: true
            }
        }

        TituloMultiencoste {
            text: L.t("Observação", "Observación", "Observation")
        }

        ObservacaoMultiencoste {
            objectName: "observacao"
            Layout.fillWidth: true
            label: L.t("Observações da Paralisação", "Observaciones de la Interrupción",
                       "Stoppage Observations")
            text: tela.observacao
            onTextChanged: tela.observacao = text
        }

        CustomDateTimePicker {
            objectName: "inicio"
            Layout.fillWidth: true
            labelDate: L.t("Data Inicio Paralisação", "Fecha Inicio Interrupción", "Stoppage Start Date")
            placeHolder: L.t("Selecione uma Data Inicial", "Seleccione una Fecha Inicial", "Select Start Date")
            iconPosition: DateTimePickerModel.Left
            selectedDateTime: tela.inicio
            onEdited: moment => tela.inicio = moment
        }

        CustomDateTimePicker {
            objectName: "fim"
            Layout.fillWidth: true
            labelDate: L.t("Data Fim Paralisação", "Fecha Fin Interrupción", "Stoppage End Date")
            placeHolder: L.t("Selecione uma Data Final", "Seleccione una Fecha Final", "Select End Date")
            iconPosition: DateTimePickerModel.Left
            selectedDateTime: tela.fim
            onEdited: moment => tela.fim = moment
        }

        BotoesMultiencoste {
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: L.t("Registrar Paralisação", "Registrar Interrupción", "Register Stoppage")
            ocupado: tela.processando
            onRegistrar: tela.verifyAllCampos()
            onVoltar: screen.voltar()
        }
    }

    AvisoMultiencoste {
        formulario: tela
    }
}
