pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// "Finalizar Buffer": an optional lot of the section to release the buffer into. "Finalizar" answers the
// chosen lot's index (-1 for none); "Voltar", Escape or a tap outside answer nothing. The model gives the
// title and the confirm button's text.
FocoNaTelaDialog {
    id: dialog

    objectName: "finalizarBufferDialog"

    property DialogRequest request: null
    property FinalizacaoDoBuffer modelo: null
    property string textoFinalizar: L.t("Finalizar", "Finalizar", "Finish")
    property bool respondido: false

    function responder(valor: var) {
        if (respondido)
            return
        respondido = true
        if (request)
            request.finishWith(valor)
        close()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 48, 460) : 400
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    title: L.t("Finalizar Buffer", "Finalizar Buffer", "Finish Buffer")
    Material.accent: AppTheme.accentText

    contentItem: ColumnLayout {
        spacing: 12

        Label {
            Layout.fillWidth: true
            text: L.t("Selecione um Lote (Opcional)", "Seleccione un Lote (Opcional)", "Select a Batch (Optional)")
            wrapMode: Text.Wrap
        }

        ComboBox {
            id: lote
            objectName: "loteFinalizar"
            Layout.fillWidth: true
            model: dialog.modelo ? dialog.modelo.lotesFinalizar : []
            currentIndex: -1
            displayText: currentIndex < 0 ? L.t("Nenhum item selecionado", "Ningún elemento seleccionado",
                                                "No item selected") : currentText
            focusPolicy: Qt.NoFocus
            Accessible.name: L.t("Lote", "Lote", "Batch")
        }
    }

    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        Button {
            objectName: "voltarFinalizar"
            flat: true
            focusPolicy: Qt.NoFocus
            text: L.t("Voltar", "Volver", "Back")
            onClicked: dialog.close()
            Accessible.name: text
        }
        Button {
            objectName: "confirmarFinalizar"
            flat: true
            focusPolicy: Qt.NoFocus
            text: dialog.textoFinalizar
            onClicked: dialog.responder(lote.currentIndex)
            Accessible.name: text
        }
        Item { implicitWidth: 8 }
    }
}
