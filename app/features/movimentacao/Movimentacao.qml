import QtQuick
import Dromik
import Dromik.Movimentacao

// Lot movement: block, lot and product, then the units, each moved into the lot. Every rule lives in
// MovimentacaoModel; the form is shared with the Brask screen.
TelaFeature {
    id: screen

    objectName: "Movimentacao"
    titulo: L.t("MOVIMENTAÇÃO", "MOVIMIENTO", "MOVEMENT")

    readonly property MovimentacaoModel model: MovimentacaoModel {
        onFocoNaUnit: form.focarUnit()
    }

    FormularioMovimentacao {
        id: form
        anchors.fill: parent
        anchors.margins: 12
        model: screen.model
    }
}
