import QtQuick
import Dromik
import Dromik.Devolucao

// Return of an open manual invoice's units. Every rule lives in DevolucaoModel; the form is shared with the
// sub-bay invoice return.
TelaFeature {
    id: screen

    objectName: "Devolucao"
    titulo: L.t("DEVOLUÇÃO/OUTRAS SAIDAS", "DEVOLUCIÓN/OTRAS SALIDAS", "RETURN/OTHER OUTPUTS")
    envio: model.envio

    readonly property DevolucaoModel model: DevolucaoModel {
        onFocoNaUnit: form.focarUnit()
    }

    FormularioDevolucao {
        id: form
        anchors.fill: parent
        anchors.margins: 12
        model: screen.model
    }
}
