import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Movimentacao

// The form of both lot movement screens: the destination block, its lot, the product the units must carry
// (with its clear button) and the unit field, which waits for the model to let the clerk read. The Brask
// screen gives its own two texts.
FormCard {
    id: form

    property MovimentacaoBase model
    property string rotuloBloco: L.t("Bloco Destino", "Bloque de Destino", "Target Block")
    property string textoNenhum: L.t("Nenhum item selecionado", "Ningún elemento seleccionado", "No item selected")

    function focarUnit() {
        CampoDeLeitura.focarNaPaginaAtiva(unitField)
    }

    SearchableDropdown {
        objectName: "bloco"
        Layout.fillWidth: true
        label: form.rotuloBloco
        textoNenhum: form.textoNenhum
        controller: form.model ? form.model.blocoDropdown : null
    }

    SearchableDropdown {
        objectName: "lote"
        Layout.fillWidth: true
        label: L.t("Lote", "Lote", "Batch")
        textoNenhum: form.textoNenhum
        controller: form.model ? form.model.loteDropdown : null
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 4

        SearchableDropdown {
            objectName: "produto"
            Layout.fillWidth: true
            label: L.t("Produto", "Producto", "Product")
            textoNenhum: form.textoNenhum
            controller: form.model ? form.model.produtoDropdown : null
        }

        ToolButton {
            id: limpar
            objectName: "limparProduto"
            enabled: form.model !== null && form.model.temProduto
            contentItem: Icon {
                name: "close"
                color: limpar.enabled ? AppTheme.color : limpar.Material.hintTextColor
            }
            onClicked: form.model.limparProduto()
            ToolTip.visible: hovered
            ToolTip.text: Accessible.name
            Accessible.name: L.t("Limpar produto", "Limpiar producto", "Clear product")
        }
    }

    rodape: UnitStandardInput {
        id: unitField
        objectName: "unit"
        Layout.fillWidth: true
        enabled: form.model !== null && form.model.unitHabilitada
        uppercase: true

        // Loaded without a model (the QML load test), the field keeps a controller of its own.
        Binding on controller {
            when: form.model !== null
            value: form.model ? form.model.unitController : null
        }
    }
}
