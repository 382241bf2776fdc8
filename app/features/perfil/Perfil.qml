pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik
import Dromik.Perfil

// Who is logged in, the language and theme (applied at once) and the password change sent on save.
FlavorBanner {
    id: perfil

    objectName: "Perfil"
    // While the profile is saved, its fields are held.
    Envio.acao: model.envio

    readonly property PerfilModel model: PerfilModel {}

    // A plain label and its value in bold.
    component Linha: Row {
        id: linha
        property string rotulo
        property string valor
        Label { text: linha.rotulo }
        Label {
            text: linha.valor
            font.bold: true
            textFormat: Text.PlainText
        }
    }

    // A password requirement: green check when met, red cross when not.
    component Requisito: Row {
        id: requisito
        property bool atendido
        property string texto
        readonly property color cor: atendido ? AppTheme.metColor : AppTheme.unmetColor
        spacing: 6
        Icon {
            name: requisito.atendido ? "check_circle" : "cancel"
            size: 16
            color: requisito.cor
        }
        Label {
            text: requisito.texto
            font.pixelSize: 12
            color: requisito.cor
        }
    }

    ConsultaUnitSheet {
        id: consultaUnit
    }

    Page {
        header: ToolBar {
            Material.background: AppTheme.color
            height: Math.max(48, perfil.height * 0.08)
            ToolButton {
                objectName: "voltar"
                anchors.left: parent.left
                // Clear of the flavor ribbon across the corner.
                anchors.leftMargin: perfil.ribbonClearance
                anchors.verticalCenter: parent.verticalCenter
                contentItem: Icon { name: "arrow_back"; color: "white" }
                onClicked: UiPort.voltar()
                Accessible.name: L.t("Voltar", "Volver", "Back")
            }
            Label {
                anchors.centerIn: parent
                text: L.t("Perfil", "Perfil", "Profile")
                color: "white"
                font.pixelSize: 20
            }
            ToolButton {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                contentItem: Icon { name: "my_location"; color: "white" }
                onClicked: consultaUnit.open()
                Accessible.name: L.t("Consultar unit", "Consultar unit", "Look up unit")
            }
        }

        background: Rectangle { color: AppTheme.background }

        Flickable {
            anchors.fill: parent
            contentHeight: body.implicitHeight + 32
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: body
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 16

                Label {
                    text: L.t("Perfil e Preferências", "Perfil y Preferencias", "Profile and Preferences").toUpperCase()
                    font.pixelSize: 18
                    font.bold: true
                }

                Row {
                    spacing: 24

                    Column {
                        spacing: 12

                        Rectangle {
                            width: 100
                            height: 100
                            radius: 50
                            color: ScreenColors.avatar
                            Icon {
                                anchors.centerIn: parent
                                name: "person"
                                size: 80
                                color: "white"
                            }
                        }

                        ThemeSwitch {
                            objectName: "tema"
                            anchors.horizontalCenter: parent.horizontalCenter
                            isDark: perfil.model.darkMode
                            onSwitched: dark => perfil.model.onThemeChanged(dark)
                        }
                    }

                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6

                        Linha { rotulo: L.t("Nome: ", "Nombre: ", "Name: "); valor: perfil.model.nome }
                        Linha { rotulo: L.t("Usuário: ", "Usuario: ", "Username: "); valor: perfil.model.username }
                        Linha { rotulo: L.t("Email: ", "Email: ", "Email: "); valor: perfil.model.email }
                        Linha {
                            rotulo: L.t("Grupo de Usuário: ", "Grupo de Usuario: ", "User Group: ")
                            valor: perfil.model.grupo
                        }
                    }
                }

                Column {
                    spacing: 4
                    width: perfil.width * 0.8

                    Label {
                        text: L.t("Idioma", "Idioma", "Language")
                        color: AppTheme.accentText
                        font.pixelSize: 12
                    }
                    ComboBox {
                        objectName: "idioma"
                        width: parent.width
                        enabled: !Envio.retido
                        model: perfil.model.languageNames
                        currentIndex: perfil.model.languageIndex
                        onActivated: index => perfil.model.onLanguageNameChosen(textAt(index))
                        Accessible.name: L.t("Idioma", "Idioma", "Language")
                    }
                }

                Rectangle {
                    width: parent.width
                    height: 1
                    color: ScreenColors.neutral
                }

                // The password fields sit on the page's surface: their label strips take it from here.
                Column {
                    width: parent.width
                    spacing: 16
                    Material.background: AppTheme.background

                    Input {
                        id: senhaAtual
                        objectName: "senhaAtual"
                        width: parent.width
                        password: true
                        label: L.t("Senha Atual", "Contraseña Actual", "Current Password")
                        hint: label
                        prefixIcon: "lock_outline"
                        text: perfil.model.currentPassword
                        onTextEdited: text => perfil.model.currentPassword = text
                    }

                    Input {
                        id: novaSenha
                        objectName: "novaSenha"
                        width: parent.width
                        password: true
                        label: L.t("Nova Senha", "Nueva Contraseña", "New Password")
                        hint: label
                        prefixIcon: "lock"
                        text: perfil.model.newPassword
                        onTextEdited: text => perfil.model.newPassword = text
                    }

                    Column {
                        visible: perfil.model.newPassword.length > 0
                        spacing: 4

                        Label {
                            text: L.t("Requisitos da senha:", "Requisitos de la contraseña:", "Password requirements:")
                            font.pixelSize: 12
                            font.bold: true
                        }

                        Requisito {
                            atendido: perfil.model.hasMinLength
                            texto: L.t("Mínimo 8 caracteres", "Mínimo 8 caracteres", "Minimum 8 characters")
                        }
                        Requisito {
                            atendido: perfil.model.hasUppercase
                            texto: L.t("Letra maiúscula", "Letra mayúscula", "Uppercase letter")
                        }
                        Requisito {
                            atendido: perfil.model.hasLowercase
                            texto: L.t("Letra minúscula", "Letra minúscula", "Lowercase letter")
                        }
                        Requisito {
                            atendido: perfil.model.hasNumber
                            texto: L.t("Número", "Número", "Number")
                        }
                        Requisito {
                            atendido: perfil.model.hasSpecialChar
                            texto: L.t("Caractere especial", "Carácter especial", "Special character")
                        }
                    }

                    Input {
                        id: repetirSenha
                        objectName: "repetirSenha"
                        width: parent.width
                        password: true
                        label: L.t("Repetir Senha", "Repetir Contraseña", "Repeat Password")
                        hint: label
                        prefixIcon: "lock"
                        text: perfil.model.confirmPassword
                        onTextEdited: text => perfil.model.confirmPassword = text
                    }
                }

                Row {
                    id: botoes
                    width: parent.width
                    spacing: 8

                    RaisedButton {
                        objectName: "limpar"
                        width: (botoes.width - botoes.spacing) / 2
                        fill: AppTheme.lighten(AppTheme.color, 15)
                        text: L.t("Limpar", "Limpiar", "Clear")
                        onClicked: perfil.model.clearFields()
                    }

                    Item {
                        width: (botoes.width - botoes.spacing) / 2
                        height: salvar.implicitHeight

                        RaisedButton {
                            id: salvar
                            objectName: "salvar"
                            anchors.fill: parent
                            visible: !perfil.model.isLoading
                            text: L.t("Salvar", "Guardar", "Save")
                            onClicked: perfil.model.salvar()
                        }
                        BusyIndicator {
                            anchors.centerIn: parent
                            height: parent.height
                            running: perfil.model.isLoading
                            visible: running
                        }
                    }
                }
            }
        }
    }
}
