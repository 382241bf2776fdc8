import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Login

// The first page: username and password, the LDAP login and the offline reading when the environment
// allows them, and the version. Everything it does is LoginModel's.
Page {
    id: page

    objectName: "LoginScreen"

    readonly property LoginModel model: LoginModel {}

    // The LDAP dialog, loaded at its first opening: most environments never offer it.
    function abrirLdap() {
        const componente = Qt.createComponent("LDAPLoginDialog.qml")
        // The linter knows only a QObject here, and `as Popup` yields null in 6.4.
        // qmllint disable
        const dialogo = componente.createObject(page.Overlay.overlay, { "model": page.model })
        dialogo.closed.connect(dialogo.destroy)
        dialogo.open()
        // qmllint enable
    }

    // The login asks the window for 480 by 800; no other screen changes the window's size.
    Component.onCompleted: {
        if (Window.window) {
            Window.window.width = 480
            Window.window.height = 800
        }
    }

    FlavorBanner {
        anchors.fill: parent

        Rectangle {
            // The page's surface, handed down to the fields' label strips.
            Material.background: AppTheme.background
            color: AppTheme.background

            ColumnLayout {
                anchors.fill: parent
                anchors.topMargin: 48
                anchors.bottomMargin: 48

                Item { Layout.fillHeight: true }

                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: page.model.tituloTexto
                    color: AppTheme.color
                    // Qt 6.4's type information has no Qt.application.font.
                    // qmllint disable
                    font.pixelSize: Qt.application.font.pixelSize * 2
                    // qmllint enable
                    font.weight: Font.ExtraBold
                }

                Item { Layout.fillHeight: true }

                Input {
                    id: usuario
                    objectName: "usuario"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: page.width * 0.7
                    label: page.model.usuarioTexto
                    hint: page.model.usuarioTexto
                    focus: true
                    onTextEdited: text => page.model.usuario = text
                    onEditingFinished: page.model.entrar()
                }

                Item { Layout.fillHeight: true }

                Input {
                    id: senha
                    objectName: "senha"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: page.width * 0.7
                    label: page.model.senhaTexto
                    hint: page.model.senhaTexto
                    password: true
                    onObscuredChanged: page.model.senhaOculta = obscured
                    onTextEdited: text => page.model.senha = text
                    onEditingFinished: page.model.entrar()
                }

                Item { Layout.fillHeight: true }

                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: page.model.versaoTexto
                }

                Item { Layout.fillHeight: true }

                RaisedButton {
                    objectName: "entrar"
                    Layout.alignment: Qt.AlignHCenter
                    text: page.model.entrarTexto
                    // A service that is slow to answer: the spinner in place of the caption says the login is
                    // under way (a second press, which the model refuses, visibly changes nothing); the
                    // caption only fades, so the button keeps its size.
                    corTexto: page.model.emAndamento ? "transparent" : buttonStyle.foreground
                    // Qt 6.4's type information has no Qt.application.font.
                    // qmllint disable
                    font.pixelSize: Qt.application.font.pixelSize * 1.3
                    // qmllint enable
                    onClicked: page.model.entrar()

                    BusyIndicator {
                        objectName: "entrando"
                        anchors.centerIn: parent
                        width: 28
                        height: 28
                        running: page.model.emAndamento
                        visible: running
                        Material.accent: "white"
                        Accessible.name: L.t("Entrando", "Entrando", "Logging in")
                    }
                }

                Item { Layout.fillHeight: true }

                // Made only where the environment offers the LDAP login; elsewhere its place stays empty.
                Loader {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredHeight: active ? -1 : 36
                    active: page.model.mostrarLdap
                    // The linter does not follow the page's id into a component, which Qt 6.4 allows.
                    // qmllint disable unqualified
                    sourceComponent: RaisedButton {
                        text: page.model.entrarLdapTexto
                        icon.name: "key"
                        onClicked: page.abrirLdap()
                    }
                    // qmllint enable unqualified
                }

                Item { Layout.fillHeight: true }
            }

            // The offline reading: an icon, widening to show its label while the pointer is over it. Made only
            // where the environment offers it.
            Loader {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 16
                active: page.model.mostrarLeituraOffline
                sourceComponent: leituraOffline
            }
        }
    }

    // The linter does not follow the page's id into a component, which Qt 6.4 allows.
    // qmllint disable unqualified
    Component {
        id: leituraOffline

        RoundButton {
            objectName: "leituraOffline"
            radius: 28
            height: 56
            width: hover.hovered ? offlineRow.implicitWidth + 32 : 56
            Material.background: AppTheme.color
            contentItem: Row {
                id: offlineRow
                spacing: 8
                Icon { name: "wifi_off"; color: "white" }
                Label {
                    visible: hover.hovered
                    text: page.model.leituraOfflineTexto
                    color: "white"
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            HoverHandler {
                id: hover
                onHoveredChanged: page.model.mouseSobreOffline = hovered
            }
            onClicked: page.model.abrirLeituraOffline()
            Accessible.name: page.model.leituraOfflineTexto
        }
    }
    // qmllint enable unqualified
}
