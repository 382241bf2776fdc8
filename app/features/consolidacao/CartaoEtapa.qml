import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// One step of the wizard: the numbered header (green when concluded, grey and locked when the user may not
// do it) and, while open, its content.
Pane {
    id: cartao

    property int numero
    property string titulo
    property bool concluida
    property bool bloqueada
    property bool aberta
    default property alias conteudo: corpo.data
    signal tocado()

    padding: 0
    // Outlined, not raised: the steps sit on the form's raised card, and a shadow under each of the six made
    // every frame of the page's slide-in slow to draw.
    background: Rectangle {
        color: AppTheme.materialTheme === Material.Dark ? AppTheme.cardDark : "white"
        radius: 4
        border.width: 1
        border.color: cartao.Material.dividerColor
    }

    contentItem: ColumnLayout {
        spacing: 0

        ItemDelegate {
            objectName: "etapa" + cartao.numero
            Layout.fillWidth: true
            Accessible.name: cartao.titulo
            // The number in its circle and what the circle's colour and lock say.
            Accessible.description: L.t("Etapa ", "Etapa ", "Step ") + cartao.numero
                                    + (cartao.bloqueada ? L.t(", bloqueada", ", bloqueada", ", locked")
                                       : cartao.concluida ? L.t(", concluída", ", concluida", ", done") : "")
            onClicked: cartao.tocado()
            contentItem: RowLayout {
                spacing: 12
                Rectangle {
                    implicitWidth: 30
                    implicitHeight: 30
                    radius: 15
                    color: cartao.bloqueada ? ScreenColors.neutral : cartao.concluida ? AppTheme.successColor
                                                                                      : AppTheme.color
                    Label {
                        anchors.centerIn: parent
                        visible: !cartao.bloqueada
                        text: cartao.numero
                        color: "white"
                        font.bold: true
                    }
                    Icon {
                        anchors.centerIn: parent
                        visible: cartao.bloqueada
                        name: "lock"
                        size: 18
                        color: "white"
                    }
                }
                Label {
                    Layout.fillWidth: true
                    text: cartao.titulo
                    font.bold: true
                    wrapMode: Text.WordWrap
                    opacity: cartao.bloqueada ? 0.5 : 1
                }
                Icon { visible: cartao.concluida; name: "check_circle"; color: AppTheme.successColor }
                Icon { name: cartao.aberta ? "expand_less" : "expand_more" }
            }
        }

        ColumnLayout {
            id: corpo
            visible: cartao.aberta
            Layout.fillWidth: true
            Layout.margins: 12
            spacing: 10
        }
    }
}
