import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Recebimento

// Lot receiving: the vehicle's invoice, the storage lot, the invoice's figures and the unit field. Every
// rule lives in RecebimentoModel; this page wires the fields to it.
TelaFeature {
    id: screen

    objectName: "Recebimento"
    titulo: L.t("RECEBIMENTO", "RECEPCIÓN", "RECEIPT")

    readonly property RecebimentoModel model: RecebimentoModel {
        onFocoNaUnit: unitField.forceActiveFocus()
    }

    FormCard {
        id: card

        anchors.fill: parent
        anchors.margins: 12

        SearchableDropdown {
            objectName: "veiculo"
            Layout.fillWidth: true
            label: L.t("Veiculo", "Vehículo", "Vehicle")
            controller: screen.model.nfDropdown
        }

        ReadOnlyField {
            objectName: "nfe"
            Layout.fillWidth: true
            label: "NFE"
            text: screen.model.nfeController
        }

        ReadOnlyField {
            objectName: "produto"
            Layout.fillWidth: true
            label: L.t("Produto", "Producto", "Product")
            text: screen.model.produtoController
        }

        SearchableDropdown {
            objectName: "lote"
            Layout.fillWidth: true
            label: L.t("Lote", "Lote", "Batch")
            controller: screen.model.loteDropdownKey
            enabled: !screen.model.leituraIniciada
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            ReadOnlyField {
                objectName: "saldo"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Saldo a Rec.", "Saldo a Rec.", "Bal. to Rec.")
                text: screen.model.saldoController
            }

            // Read-only but enabled: a tap opens the units of the invoice.
            ReadOnlyField {
                objectName: "recebida"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                enabled: true
                label: L.t("Qtde Rec", "Cant. Rec", "Qty Rec")
                text: screen.model.recebidaController
                suffixIcon: "list"
                onTapped: screen.model.abrirUnitsLidas()
                Accessible.role: Accessible.Button
                Accessible.name: label
                Accessible.onPressAction: screen.model.abrirUnitsLidas()
            }
        }

        UnitStandardInput {
            id: unitField
            objectName: "unit"
            Layout.fillWidth: true
            controller: screen.model.unitController
            uppercase: true
        }
    }
}
