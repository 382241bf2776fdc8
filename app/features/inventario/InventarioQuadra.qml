import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.Inventario

// Stock count by block section: block, section, product, the counted quantity, its deviation and an
// observation, then the count is posted. Every rule lives in InventarioQuadraModel.
TelaFeature {
    id: screen

    objectName: "InventarioQuadra"
    titulo: L.t("Inventário", "Inventario", "Inventory")
    envio: model.envio

    readonly property InventarioQuadraModel model: InventarioQuadraModel {}

    FormularioInventario {
        id: form
        anchors.fill: parent
        anchors.margins: 12
        model: screen.model
        rotuloBloco: L.t("Bloco", "Bloque", "Block")
        rotuloSistematica: L.t("Quantidade Sistêmica", "Cantidad Sistémica", "Systemic Quantity")
        rotuloDesvio: L.t("Desvio", "Desvío", "Deviation")

        aposBloco: SearchableDropdown {
            objectName: "quadra"
            Layout.fillWidth: true
            label: L.t("Quadra", "Cuadra", "Court")
            textoNenhum: form.textoNenhum
            controller: screen.model.quadraDropdown
        }

        aposDesvio: Input {
            objectName: "observacao"
            Layout.fillWidth: true
            label: L.t("Observação", "Observación", "Observation")
            hint: label
            text: screen.model.observacao
            onTextEdited: texto => screen.model.observacao = texto
        }
    }
}
