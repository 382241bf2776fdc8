import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Login

// The directory (LDAP) login over the login screen. The texts belong to the login's model, so reopening
// shows what was typed before; only the password's hide flag is the dialog's own, hidden at each opening.
// A failed attempt leaves it open under the failure message; a successful one closes it.
Dialog {
    id: dialog
    objectName: "ldapLoginDialog"

    property LoginModel model: null
    // The flavor colour, lightened where it would sink into a dark background.
    readonly property color accent: Material.theme === Material.Dark ? AppTheme.lighten(AppTheme.color, 45)
                                                                     : AppTheme.color

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 400, 400)
    height: Math.min(implicitHeight, parent ? parent.height - 32 : implicitHeight)
    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    title: L.t("Entrar com LDAP", "Iniciar con LDAP", "Login with LDAP")
    onAboutToShow: senha.obscured = true
    onOpened: usuario.forceActiveFocus()

    Connections {
        target: dialog.model
        function onLdapConcluido() { dialog.close() }
    }

    background: Rectangle {
        radius: 16
        color: dialog.Material.dialogColor
    }

    header: RowLayout {
        spacing: 8

        Label {
            Layout.fillWidth: true
            Layout.topMargin: 24
            Layout.leftMargin: 24
            text: dialog.title
            color: dialog.accent
            font.bold: true
            font.pixelSize: 18
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Icon {
            Layout.topMargin: 24
            Layout.rightMargin: 24
            name: "vpn_key"
            color: dialog.accent
        }
    }

    contentItem: ColumnLayout {
        spacing: 16
        // The fields' label strips take the dialog's colour, not the page's.
        Material.background: dialog.Material.dialogColor

        Input {
            id: usuario
            objectName: "usuarioLdap"
            Layout.fillWidth: true
            label: L.t("Usuário", "Usuario", "User")
            text: dialog.model ? dialog.model.usuarioLdap : ""
            onTextEdited: text => {
                if (dialog.model)
                    dialog.model.usuarioLdap = text
            }
        }

        Input {
            id: senha
            objectName: "senhaLdap"
            Layout.fillWidth: true
            label: L.t("Senha", "Contraseña", "Password")
            password: true
            text: dialog.model ? dialog.model.senhaLdap : ""
            onTextEdited: text => {
                if (dialog.model)
                    dialog.model.senhaLdap = text
            }
        }
    }

    footer: RowLayout {
        spacing: 12

        Item { Layout.fillWidth: true }

        RaisedButton {
            Layout.bottomMargin: 20
            text: L.t("Voltar", "Volver", "Back")
            onClicked: dialog.close()
        }

        // Stays active during an attempt: the login decides what a second press does. The spinner says the
        // attempt is under way.
        RaisedButton {
            id: entrarLdap
            readonly property bool entrando: dialog.model !== null && dialog.model.emAndamento
            Layout.rightMargin: 24
            Layout.bottomMargin: 20
            text: L.t("Entrar", "Entrar", "Enter")
            corTexto: entrando ? "transparent" : buttonStyle.foreground
            onClicked: if (dialog.model) dialog.model.entrarLdap()

            BusyIndicator {
                anchors.centerIn: parent
                width: 28
                height: 28
                running: entrarLdap.entrando
                visible: running
                Material.accent: "white"
                Accessible.name: L.t("Entrando", "Entrando", "Logging in")
            }
        }
    }
}
