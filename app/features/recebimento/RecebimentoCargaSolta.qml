import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik
import Dromik.Recebimento

// Break-bulk storage: the block and its sub-blocks, the one card that opens the invoice form, and
// "CONFIRMAR", which stores the whole invoice. Every rule lives in RecebimentoCargaSoltaModel.
TelaFeature {
    id: screen

    objectName: "RecebimentoCargaSolta"
    titulo: L.t("RECEBIMENTO CARGA SOLTA", "RECEPCIÓN CARGA SUELTA", "RECEIPT LOOSE CARGO")
    envio: model.envio

    readonly property RecebimentoCargaSoltaModel model: RecebimentoCargaSoltaModel {}

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        FormCard {
            id: card

            Layout.fillWidth: true
            Layout.fillHeight: true

            NiveisSubBloco {
                Layout.fillWidth: true
                cadeia: screen.model.cadeia
                rotuloBloco: L.t("Quadra", "Cuadra", "Block")
                rotuloSubBloco: L.t("Subquadra", "SubCuadra", "SubBlock")
            }

            CartaoModo {
                objectName: "cartao-selecionarNota"
                Layout.fillWidth: true
                visible: !screen.model.selecionarNota
                iconName: "receipt_long"
                titulo: L.t("Selecionar Nota", "Seleccionar Guía", "Select Invoice")
                descricao: L.t("Escolha uma nota para associar a quadra", "Elija una guía para asociar a la cuadra",
                               "Choose an invoice to associate with the block")
                onClicked: screen.model.setSelecionarNota()
            }

            SelecionarNotaForm {
                Layout.fillWidth: true
                visible: screen.model.selecionarNota
                model: screen.model
            }
        }

        BotaoConfirmar {
            Layout.alignment: Qt.AlignRight
            carregando: screen.model.loading
            onClicked: screen.model.confirmar()
        }
    }
}
