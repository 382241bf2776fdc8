import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// Lot receiving: the vehicle's invoice, the storage lot, the invoice's figures and the unit field. Every
// rule lives in RecebimentoModel; this page wires the fields to it.
TelaFeature {
    id: screen

    objectName: "Recebimento"
    titulo: L.t("RECEBIMENTO", "RECEPCIÓN", "RECEIPT")

    readonly property RecebimentoModel model: RecebimentoModel {
        onFocoNaUnit: unitField.forceActiveFocus()
    }

    Pane {
        id: card

        anchors.fill: parent
        anchors.margins: 12
        padding: 0
        Material.elevation: 2
        Material.background: AppTheme.materialTheme === Material.Dark ? "#2b2b2b" : "white"

        Flickable {
            id: rolagem
            anchors.fill: parent
            anchors.margins: 16
            contentHeight: form.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: form

                width: rolagem.width
                spacing: 14

                SearchableDropdown {
                    objectName: "veiculo"
                    Layout.fillWidth: true
                    label: L.t("Veiculo", "Vehículo", "Vehicle")
                    controller: screen.model.nfDropdown
                    labelBackground: card.Material.background
                }

                Input {
                    objectName: "nfe"
                    Layout.fillWidth: true
                    label: "NFE"
                    hint: "NFE"
                    text: screen.model.nfeController
                    readOnly: true
                    enabled: false
                    labelBackground: card.Material.background
                }

                Input {
                    objectName: "produto"
                    Layout.fillWidth: true
                    label: L.t("Produto", "Producto", "Product")
                    hint: label
                    text: screen.model.produtoController
                    readOnly: true
                    enabled: false
                    labelBackground: card.Material.background
                }

                SearchableDropdown {
                    objectName: "lote"
                    Layout.fillWidth: true
                    label: L.t("Lote", "Lote", "Batch")
                    controller: screen.model.loteDropdownKey
                    enabled: !screen.model.leituraIniciada
                    labelBackground: card.Material.background
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12

                    Input {
                        objectName: "saldo"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: L.t("Saldo a Rec.", "Saldo a Rec.", "Bal. to Rec.")
                        hint: label
                        text: screen.model.saldoController
                        readOnly: true
                        enabled: false
                        labelBackground: card.Material.background
                    }

                    // Read-only but enabled: a tap opens the units of the invoice.
                    Input {
                        objectName: "recebida"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: L.t("Qtde Rec", "Cant. Rec", "Qty Rec")
                        hint: label
                        text: screen.model.recebidaController
                        readOnly: true
                        suffixIcon: "list"
                        labelBackground: card.Material.background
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
                    labelBackground: card.Material.background
                }
            }
        }
    }
}
