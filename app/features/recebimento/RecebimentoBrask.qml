import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.Recebimento

// Lot receiving by block: the destination block and a lot of it, then the units; the first unit read finds
// its invoice, whose number, product and figures show until its balance reaches 0. Every rule lives in
// RecebimentoModelBrask; this page wires the fields to it.
TelaFeature {
    id: screen

    objectName: "RecebimentoBrask"
    titulo: L.t("RECEBIMENTO", "RECEPCIÓN", "RECEIPT")

    readonly property RecebimentoModelBrask model: RecebimentoModelBrask {
        onFocoNaUnit: CampoDeLeitura.focarNaPaginaAtiva(unitField)
    }

    FormCard {
        id: card

        anchors.fill: parent
        anchors.margins: 12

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
            objectName: "bloco"
            Layout.fillWidth: true
            label: L.t("Bloco Destino", "Bloque Destino", "Target Block")
            textoNenhum: L.t("Nenhum item selecionado", "Ningún ítem seleccionado", "No item selected")
            controller: screen.model.blocoDropdown
        }

        SearchableDropdown {
            objectName: "lote"
            Layout.fillWidth: true
            label: L.t("Lote", "Lote", "Batch")
            textoNenhum: L.t("Nenhum item selecionado", "Ningún ítem seleccionado", "No item selected")
            controller: screen.model.loteDropdownKey
            enabled: !screen.model.leituraIniciada
        }

        SaldoRecebida {
            rotuloRecebida: L.t("Qtde Rec", "Cant Rec", "Qty Rec")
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
