import QtQuick
import Dromik
import Dromik.Devolucao

// Return of the units of an open manual invoice of the sub-bays. Every rule lives in DevolucaoSubBlocoModel;
// the form is shared with the manual-invoice return.
TelaFeature {
    id: screen

    objectName: "DevolucaoSubBloco"
    titulo: L.t("DEVOLUÇÃO/OUTRAS SAIDAS", "DEVOLUCIÓN/OTRAS SALIDAS", "RETURN/OTHER OUTPUTS")
    envio: model.envio

    readonly property DevolucaoSubBlocoModel model: DevolucaoSubBlocoModel {
        onFocoNaUnit: form.focarUnit()
    }

    FormularioDevolucao {
        id: form
        anchors.fill: parent
        anchors.margins: 12
        model: screen.model
    }
}
