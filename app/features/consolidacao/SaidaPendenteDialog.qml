import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik
import Dromik.Consolidacao

// The question before leaving the wizard with containers not approved, drawn as the port's questions are. Its
// text is the wizard's, so the count follows the closing loop while it is open; once the wizard lets the clerk
// go (the loop approved the last one) the screen goes and takes this with it. "Sim" answers yes, anything else
// no.
FocoNaTelaDialog {
    id: dialog

    objectName: "saidaPendente"

    property DialogRequest request: null
    property SaidaDaConsolidacao saida: null
    property bool respondido: false

    function responder(sair: bool) {
        if (!respondido && request) {
            respondido = true
            request.finishWith(sair)
        }
        close()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 48, 460) : 420
    title: saida ? saida.titulo : ""
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // The screen it asks for is gone.
    onSaidaChanged: if (!saida) close()

    contentItem: Label {
        objectName: "perguntaSaida"
        text: dialog.saida ? dialog.saida.pergunta : ""
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        Button {
            objectName: "ficar"
            flat: true
            focusPolicy: Qt.NoFocus
            text: L.t("Não", "No", "No")
            onClicked: dialog.responder(false)
            Accessible.name: text
        }
        Button {
            objectName: "sair"
            flat: true
            focusPolicy: Qt.NoFocus
            text: L.t("Sim", "Sí", "Yes")
            onClicked: dialog.responder(true)
            Accessible.name: text
        }
        Item { implicitWidth: 8 }
    }
}
