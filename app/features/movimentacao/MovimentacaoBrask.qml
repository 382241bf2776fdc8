import QtQuick
import Dromik
import Dromik.Movimentacao

// Lot movement of the customer Brask: as the plain one, with the block sent along, so a heap-area block
// takes units without a lot. Every rule lives in MovimentacaoBraskModel.
TelaFeature {
    id: screen

    objectName: "MovimentacaoBrask"
    titulo: L.t("MOVIMENTAÇÃO", "MOVIMIENTO", "MOVEMENT")

    readonly property MovimentacaoBraskModel model: MovimentacaoBraskModel {
        onFocoNaUnit: form.focarUnit()
    }

    FormularioMovimentacao {
        id: form
        anchors.fill: parent
        anchors.margins: 12
        model: screen.model
        rotuloBloco: L.t("Bloco Destino", "Bloque Destino", "Target Block")
        textoNenhum: L.t("Nenhum item selecionado", "Ningún ítem seleccionado", "No item selected")
    }
}
