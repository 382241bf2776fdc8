pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Menu

// The main menu: one card per route the user may open, in table order, and the red logout card. A back
// request (Escape) asks before leaving.
FlavorBanner {
    id: menu

    objectName: "Menu"

    // The type information of Qt 6.4 here has no QAbstractItemModel, this model's base.
    // qmllint disable
    readonly property MenuModel model: MenuModel {
    // qmllint enable
        // Back to the login under it (an LDAP login pushed the menu); as the only page (a password login
        // replaced the login with it) leaving the menu leaves the program.
        onSaidaConfirmada: {
            if (menu.StackView.index > 0)
                UiPort.voltar()
            else
                Qt.quit()
        }
    }

    focus: true
    Keys.onEscapePressed: model.pedirSaida()
    Keys.onBackPressed: model.pedirSaida()

    ConsultaUnitSheet {
        id: consultaUnit
    }

    Page {
        header: ToolBar {
            Material.background: AppTheme.color
            height: Math.max(48, menu.height * 0.08)
            Label {
                anchors.centerIn: parent
                text: menu.model.titulo
                color: "white"
                font.pixelSize: 20
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                ToolButton {
                    contentItem: Icon { name: "settings"; color: "white" }
                    onClicked: UiPort.empilhar("qrc:/Dromik/Perfil/Perfil.qml", {})
                    Accessible.name: L.t("Perfil", "Perfil", "Profile")
                }
                ToolButton {
                    contentItem: Icon { name: "my_location"; color: "white" }
                    onClicked: consultaUnit.open()
                    Accessible.name: L.t("Consultar unit", "Consultar unit", "Look up unit")
                }
            }
        }

        background: Rectangle { color: AppTheme.background }

        Flickable {
            anchors.centerIn: parent
            width: parent.width * 0.9
            height: parent.height * 0.9
            contentHeight: cards.implicitHeight
            clip: true

            Flow {
                id: cards
                width: parent.width
                spacing: 12

                readonly property real cardWidth: menu.width / 3
                readonly property real cardHeight: menu.height * 0.15
                // Centred rows: the left margin that centres as many cards as fit in a row.
                readonly property int perRow: Math.max(1, Math.floor((width + spacing) / (cardWidth + spacing)))
                readonly property int inFirstRow: Math.min(perRow, routes.count + 1) // the logout card too
                leftPadding: Math.max(0, (width - inFirstRow * cardWidth - (inFirstRow - 1) * spacing) / 2)

                Repeater {
                    id: routes
                    model: menu.model

                    delegate: MenuCard {
                        required property int index
                        required property string code
                        required property string routeName
                        required property string routeIcon
                        required property string routeDescription

                        width: cards.cardWidth
                        height: cards.cardHeight
                        objectName: code
                        text: routeName
                        iconName: routeIcon
                        // Several routes share a name ("Movimentação"): what tells their cards apart.
                        Accessible.description: routeDescription
                        onClicked: menu.model.abrir(index)
                    }
                }

                MenuCard {
                    objectName: "sair"
                    width: cards.cardWidth
                    height: cards.cardHeight
                    text: menu.model.sairTexto
                    iconName: "logout"
                    fill: AppTheme.dangerColor
                    foreground: "white"
                    onClicked: menu.model.sair()
                }
            }
        }
    }
}
