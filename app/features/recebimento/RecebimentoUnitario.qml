import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik
import Dromik.Recebimento

// Bay unit receiving, pushed from the bay receiving hub: a trip and one of its invoices, the bay and its
// sub-bay, then the invoice's units read one by one. Every rule lives in RecebimentoUnitarioModel.
TelaFeature {
    id: screen

    objectName: "RecebimentoUnitario"
    titulo: L.t("Recebimento Unitário", "Recepción Unitaria", "Unit Receipt")

    readonly property RecebimentoUnitarioModel model: RecebimentoUnitarioModel {
        onFocoNaUnit: CampoDeLeitura.focarNaPaginaAtiva(campos.unitField)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        FormCard {
            id: card

            Layout.fillWidth: true
            Layout.fillHeight: true

            SearchableDropdown {
                objectName: "viagem"
                Layout.fillWidth: true
                label: L.t("Viagem", "Viaje", "Trip")
                controller: screen.model.viagemDropdown
            }

            SearchableDropdown {
                objectName: "nota"
                Layout.fillWidth: true
                enabled: screen.model.temNotas
                label: L.t("Nota Fiscal", "Guía", "Invoice")
                controller: screen.model.nfDropdown
            }

            ReadOnlyField {
                objectName: "produto"
                Layout.fillWidth: true
                label: L.t("Produto", "Producto", "Product")
                text: screen.model.produtoController
            }

            CamposLeituraVao {
                id: campos
                Layout.fillWidth: true
                model: screen.model
            }
        }

        CustomBackButton {
            objectName: "voltarHub"
            onClicked: UiPort.voltar()
        }
    }
}
