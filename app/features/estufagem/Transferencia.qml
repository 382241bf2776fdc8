import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.Estufagem

// The transfer into a stuffing lot: the lot, then the codes read into it, sent in one request. Every rule
// lives in TransferenciaModel.
TelaFeature {
    id: screen

    objectName: "Transferencia"
    titulo: L.t("Transferencia Estufagem", "Transferencia de Consolidado", "Stowage Transfer")
    envio: model.envio

    readonly property TransferenciaModel model: TransferenciaModel {}

    FormCard {
        anchors.centerIn: parent
        width: parent.width * 0.9
        height: parent.height * 0.8

        SearchableDropdown {
            objectName: "lote"
            Layout.fillWidth: true
            label: L.t("Lote", "Lote", "Batch")
            controller: screen.model.loteDropdown
        }

        UnitsDaLiberacao {
            Layout.fillWidth: true
            modelo: screen.model
            larguraLista: screen.width * 0.8
            alturaLista: screen.height * 0.3
        }
    }
}
