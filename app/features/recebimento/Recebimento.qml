import QtQuick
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
        onFocoNaUnit: CampoDeLeitura.focarNaPaginaAtiva(unitField)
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

        SaldoRecebida {
            saldo: screen.model.saldoController
            recebida: screen.model.recebidaController
            cargaUnits: screen.model.cargaUnits
            onAbrirUnits: screen.model.abrirUnitsLidas()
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
