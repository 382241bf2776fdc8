import QtQuick
import Dromik
import Dromik.Inventario

// Stock count by block: block, product, the counted quantity and its deviation, then the count is posted.
// Every rule lives in InventarioModel.
TelaFeature {
    id: screen

    objectName: "Inventario"
    titulo: L.t("Inventário", "Inventario", "Inventory")
    envio: model.envio

    readonly property InventarioModel model: InventarioModel {}

    FormularioInventario {
        anchors.fill: parent
        anchors.margins: 12
        model: screen.model
    }
}
