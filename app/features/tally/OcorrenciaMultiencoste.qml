import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.Tally

// An occurrence of the hub's multi-berth trip: its type, an observation and when it happened, then
// "Registrar Ocorrência". Every rule lives in OcorrenciaMultiencosteTela.
TelaFeature {
    id: screen

    objectName: "OcorrenciaMultiencoste"
    titulo: L.t("OCORRÊNCIAS", "OCURRENCIAS", "OCCURRENCES")
    envio: model.envio
    comMenuLateral: false

    property alias viagemJson: tela.viagemJson

    readonly property OcorrenciaMultiencosteTela model: OcorrenciaMultiencosteTela {
        id: tela
    }

    Component.onCompleted: tela.abrir()

    MolduraMultiencoste {
        anchors.fill: parent
        nomeCartao: "formOcorrencia"
        ocupado: tela.processando

        TituloMultiencoste {
            text: L.t("Tipo de Ocorrência", "Tipo de Ocurrencia", "Occurrence Type")
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            IconeMultiencoste {
                name: "pie_chart"
            }

            SearchableDropdown {
                objectName: "tipo"
                Layout.fillWidth: true
                label: L.t("Tipo Ocorrência", "Tipo Ocurrencia", "Occurrence Type")
                placeholder: L.t("Tipo Ocorrência", "Tipo Ocurrencia", "Occurrence Type")
                controller: tela.tipoDropdown
            }
        }

        TituloMultiencoste {
            text: L.t("Observação", "Observación", "Observation")
        }

        ObservacaoMultiencoste {
            objectName: "observacao"
            Layout.fillWidth: true
            label: L.t("Descreva a ocorrência aqui...", "Describa la ocurrencia aquí...",
                       "Describe the occurrence here...")
            text: tela.observacao
            onTextChanged: tela.observacao = text
        }

        CustomDateTimePicker {
            objectName: "dataOcorrencia"
            Layout.fillWidth: true
            labelDate: L.t("Data Ocorrência", "Fecha Ocurrencia", "Occurrence Date")
            iconPosition: DateTimePickerModel.Left
            selectedDateTime: tela.dataOcorrencia
            onEdited: moment => tela.dataOcorrencia = moment
        }

        BotoesMultiencoste {
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: L.t("Registrar Ocorrência", "Registrar Ocurrencia", "Register Occurrence")
            ocupado: tela.processando
            onRegistrar: tela.verifyAllCampos()
            onVoltar: screen.voltar()
        }
    }

    AvisoMultiencoste {
        formulario: tela
    }
}
