import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// The forced password change of a refused login, opened through the UI port. It answers the new password
// once the login service took it; Cancel closes it without an answer. A tap outside does not close it.
Dialog {
    id: dialog
    objectName: "trocarSenhaObrigatoriaDialog"

    // One of the two password fields; both follow the model's single hide flag.
    component CampoSenha: Input {
        id: campo

        property TrocarSenhaModel modelo: null

        password: true
        enabled: !modelo || !modelo.processando
        // Input's own eye flips `obscured`; the model's flag then carries it to the other field.
        onObscuredChanged: if (modelo && obscured !== modelo.senhaOculta) modelo.alternarVisibilidade()

        Binding {
            target: campo
            property: "obscured"
            value: campo.modelo ? campo.modelo.senhaOculta : true
        }
    }

    property DialogRequest request: null
    property string senhaAtual
    property string usuario
    // The flavor colour, lightened where it would sink into a dark background.
    readonly property color accent: Material.theme === Material.Dark ? AppTheme.lighten(AppTheme.color, 45)
                                                                     : AppTheme.color
    readonly property color errorColor: Material.theme === Material.Dark ? AppTheme.errorTextDark : AppTheme.errorTextLight

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 460, 460)
    height: Math.min(implicitHeight, parent ? parent.height - 32 : implicitHeight)
    modal: true
    // Escape counts as Cancel, and like Cancel it waits while the change is being sent.
    closePolicy: trocar.processando ? Popup.NoAutoClose : Popup.CloseOnEscape
    title: L.t("Defina uma nova senha", "Defina una nueva contraseña", "Set a new password")
    onOpened: campoNova.forceActiveFocus()

    TrocarSenhaModel {
        id: trocar
        usuario: dialog.usuario
        senhaAtual: dialog.senhaAtual
        onConcluido: novaSenha => {
            if (dialog.request)
                dialog.request.finishWith(novaSenha)
            dialog.close()
        }
    }

    // Without the style's shadow: its layer keeps the first size while the text wraps and the dialog grows.
    background: Rectangle {
        radius: 4
        color: dialog.Material.dialogColor
    }

    header: Label {
        text: dialog.title
        padding: 24
        bottomPadding: 0
        color: dialog.accent
        font.bold: true
        font.pixelSize: 18
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    contentItem: ScrollView {
        id: scroll
        clip: true
        contentWidth: availableWidth
        implicitHeight: body.implicitHeight

        ColumnLayout {
            id: body
            width: scroll.availableWidth
            spacing: 16
            // The fields' label strips take the dialog's colour, not the page's.
            Material.background: dialog.Material.dialogColor

            Label {
                Layout.fillWidth: true
                text: L.t("Sua senha foi alterada por outro usuário. Para continuar, crie a sua própria senha.",
                          "Su contraseña fue cambiada por otro usuario. Para continuar, cree su propia contraseña.",
                          "Your password was changed by another user. To continue, create your own password.")
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            CampoSenha {
                id: campoNova
                objectName: "novaSenha"
                Layout.fillWidth: true
                modelo: trocar
                label: L.t("Nova senha", "Nueva contraseña", "New password")
                onTextEdited: text => trocar.novaSenha = text
            }

            CampoSenha {
                objectName: "confirmacao"
                Layout.fillWidth: true
                modelo: trocar
                label: L.t("Confirme a nova senha", "Confirme la nueva contraseña", "Confirm new password")
                onTextEdited: text => trocar.confirmacao = text
            }

            Label {
                objectName: "erro"
                Layout.fillWidth: true
                visible: trocar.erro.length > 0
                text: trocar.erro
                color: dialog.errorColor
                wrapMode: Text.Wrap
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
        }
    }

    footer: RowLayout {
        spacing: 12

        // Both buttons share the row equally.
        Button {
            id: cancelar
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: 44
            Layout.leftMargin: 24
            Layout.bottomMargin: 20
            leftPadding: 8
            rightPadding: 8
            enabled: !trocar.processando
            text: L.t("Cancelar", "Cancelar", "Cancel")
            onClicked: dialog.close()
            Accessible.name: text

            contentItem: Text {
                text: cancelar.text
                font: cancelar.font
                color: cancelar.enabled ? dialog.accent : AppTheme.raisedButton.disabledForeground
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
            background: Rectangle {
                radius: 4
                color: cancelar.down ? Qt.rgba(dialog.accent.r, dialog.accent.g, dialog.accent.b, 0.12) : "transparent"
                border.width: 1
                border.color: cancelar.enabled ? dialog.accent : AppTheme.raisedButton.disabledForeground
            }
        }

        RaisedButton {
            id: salvar
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: 44
            Layout.rightMargin: 24
            Layout.bottomMargin: 20
            // Narrow sides: "Guardar e ingresar" must fit in half of a 480 px window.
            leftPadding: 8
            rightPadding: 8
            enabled: !trocar.processando
            text: L.t("Salvar e entrar", "Guardar e ingresar", "Save and sign in")
            onClicked: trocar.salvar()

            // While the change is sent, a small white circle stands where the text was.
            contentItem: Item {
                implicitWidth: salvarTexto.implicitWidth
                implicitHeight: salvarTexto.implicitHeight

                Text {
                    id: salvarTexto
                    anchors.fill: parent
                    visible: !trocar.processando
                    text: salvar.text
                    font: salvar.font
                    color: salvar.buttonStyle.foreground
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }

                BusyIndicator {
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    padding: 0
                    visible: trocar.processando
                    running: trocar.processando
                    Material.accent: "white"
                    Accessible.name: L.t("Salvando", "Guardando", "Saving")
                }
            }
            // It is disabled only while saving: it keeps its colour so that the white circle shows.
            background: Rectangle {
                radius: salvar.buttonStyle.radius
                color: salvar.buttonStyle.background
                opacity: salvar.down ? 0.85 : 1
            }
        }
    }
}
