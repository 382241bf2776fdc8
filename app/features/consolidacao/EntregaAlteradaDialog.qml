import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// The notice that a chosen delivery has a change still waiting for approval: an orange warning icon by its
// title, the text, and "Entendido", which closes it (as do Escape and a tap outside).
FocoNaTelaDialog {
    id: dialog

    objectName: "entregaAlterada"

    property DialogRequest request: null

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 48, 460) : 420
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    header: RowLayout {
        spacing: 12

        Item { implicitWidth: 12 }
        Icon {
            objectName: "iconeEntregaAlterada"
            Layout.topMargin: 20
            name: "warning"
            size: 28
            color: ScreenColors.warning
        }
        Label {
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.rightMargin: 24
            text: L.t("Entrega alterada", "Entrega modificada", "Delivery changed")
            wrapMode: Text.Wrap
            font.bold: true
            font.pixelSize: 20
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    contentItem: Label {
        text: L.t("Esta entrega recebeu uma atualização pendente de aprovação. Consulte a sala de controle antes de "
                  + "continuar a consolidação.",
                  "Esta entrega recibió una actualización pendiente de aprobación. Consulte con la sala de control "
                  + "antes de continuar la consolidación.",
                  "This delivery received an update that is still pending approval. Check with the control room "
                  + "before continuing the consolidation.")
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    footer: RowLayout {
        Item { Layout.fillWidth: true }
        Button {
            objectName: "entendido"
            flat: true
            focusPolicy: Qt.NoFocus
            text: L.t("Entendido", "Entendido", "Understood")
            onClicked: {
                if (dialog.request)
                    dialog.request.finishWith(true)
                dialog.close()
            }
            Accessible.name: text
        }
        Item { implicitWidth: 8 }
    }
}
