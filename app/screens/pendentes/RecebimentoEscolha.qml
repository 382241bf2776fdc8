import QtQuick
import QtQuick.Layouts
import Dromik

// Temporary host of the vehicle unit receiving form until the receiving chooser is built: the form in a card,
// and its back button leaves the page.
TelaFeature {
    id: screen

    objectName: "RecebimentoEscolha"
    titulo: L.t("RECEBIMENTO UNIT", "RECEPCIÓN UNIT", "UNIT RECEIPT")

    FormCard {
        id: card

        anchors.fill: parent
        anchors.margins: 12

        NovoRecebimento {
            Layout.fillWidth: true
            escolha: RecebimentoEscolhaModel
            labelBackground: card.fundo
            onVoltou: UiPort.voltar()
        }
    }
}
