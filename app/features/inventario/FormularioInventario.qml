import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.Inventario

// The form of both stock-count screens: block, product, the system and physical quantities, the deviation
// and the confirm button. The block-section screen puts its section picker after the block and its
// observation after the deviation, and gives its own labels.
FormCard {
    id: form

    property InventarioBase model
    property string rotuloBloco: L.t("Quadra", "Cuadra", "Block")
    property string rotuloSistematica: L.t("Quantidade Sistêmica", "Cantidad Sistémica", "System Quantity")
    property string rotuloDesvio: L.t("Desvio", "Desviación", "Deviation")
    property alias aposBloco: colunaAposBloco.data
    property alias aposDesvio: colunaAposDesvio.data
    readonly property string textoNenhum: L.t("Nenhum item selecionado", "Ningún elemento seleccionado",
                                              "No item selected")

    SearchableDropdown {
        objectName: "bloco"
        Layout.fillWidth: true
        label: form.rotuloBloco
        textoNenhum: form.textoNenhum
        controller: form.model ? form.model.blocoDropdown : null
    }

    ColumnLayout {
        id: colunaAposBloco
        Layout.fillWidth: true
        spacing: 14
        visible: children.length > 0
    }

    SearchableDropdown {
        objectName: "sku"
        Layout.fillWidth: true
        enabled: form.model !== null && form.model.temBloco
        label: "SKU"
        textoNenhum: form.textoNenhum
        controller: form.model ? form.model.skuDropdown : null
    }

    ReadOnlyField {
        objectName: "qtdSistematica"
        Layout.fillWidth: true
        label: form.rotuloSistematica
        text: form.model ? form.model.qtdSistematica : ""
    }

    Input {
        objectName: "qtdFisica"
        Layout.fillWidth: true
        enabled: form.model !== null && form.model.temSku
        digitsOnly: true
        label: L.t("Quantidade Física", "Cantidad Física", "Physical Quantity")
        hint: label
        text: form.model ? form.model.qtdFisica : ""
        onTextEdited: texto => form.model.qtdFisica = texto
    }

    ReadOnlyField {
        objectName: "desvio"
        Layout.fillWidth: true
        label: form.rotuloDesvio
        text: form.model ? form.model.desvio : ""
    }

    ColumnLayout {
        id: colunaAposDesvio
        Layout.fillWidth: true
        spacing: 14
        visible: children.length > 0
    }

    BotaoConfirmar {
        Layout.alignment: Qt.AlignHCenter
        font.pixelSize: Application.font.pixelSize * 1.2
        carregando: form.model !== null && form.model.processando
        onClicked: form.model.confirmar()
    }
}
