import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// After a combined sequence's first half was loaded: the clerk now reads its partner. Only "OK" closes it;
// the texts are the same in every language.
FocoNaTelaDialog {
    id: dialog

    objectName: "avisoSequenciaCombinada"

    property DialogRequest request: null
    readonly property color laranja: Material.color(Material.Orange, Material.Shade800)

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 48, 420) : 400
    closePolicy: Popup.NoAutoClose
    Material.theme: Material.Light
    Material.accent: AppTheme.color

    header: Label {
        topPadding: 20
        leftPadding: 24
        rightPadding: 24
        text: "Sequência Combinada"
        horizontalAlignment: Text.AlignHCenter
        font.bold: true
        font.pixelSize: 20
        color: dialog.laranja
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    contentItem: ColumnLayout {
        spacing: 12

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: "warning"
            size: 48
            color: dialog.laranja
        }
        Label {
            Layout.fillWidth: true
            text: "Agora, realize a leitura da sequência combinada"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: 16
        }
    }

    footer: RowLayout {
        Item { Layout.fillWidth: true }
        Button {
            objectName: "okSequenciaCombinada"
            flat: true
            focusPolicy: Qt.NoFocus
            text: "OK"
            // Answered at once: the loading goes on whether or not the closing transition completes.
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
