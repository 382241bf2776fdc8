pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// The navigation drawer of a screen: the greeting, the routes the user may open and logout. It is part of
// its page, not a window overlay, so a page pushed from it covers it and it is still open when that page
// closes. Open, it is modal: it keeps the keyboard (CercaDeFoco), and Escape closes it (TelaFeature).
Item {
    id: sidebar

    objectName: "menuLateral"

    property bool opened: false
    // A choice here that leaves the screen: the screen runs `acao`, or asks first (TelaFeature.sairPor).
    signal saidaEscolhida(var acao)
    // The type information of Qt 6.4 here has no QAbstractItemModel, this model's base.
    // qmllint disable
    readonly property MenuModel model: MenuModel {}
    // qmllint enable

    function open() { opened = true }
    function close() { opened = false }

    anchors.fill: parent
    visible: opened || panel.x > -panel.width
    z: 100

    CercaDeFoco {
        area: panel
        ativa: sidebar.opened && sidebar.visible
    }

    // The page beneath dims and a tap on it closes the drawer.
    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: sidebar.opened ? 0.4 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        TapHandler { onTapped: sidebar.close() }
    }

    Pane {
        id: panel

        width: Math.min(320, sidebar.width * 0.8)
        height: sidebar.height
        x: sidebar.opened ? 0 : -width
        padding: 0
        Material.elevation: 16
        Behavior on x { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Rectangle {
                Layout.fillWidth: true
                // Tall enough that the greeting sits below the flavor ribbon across the corner.
                implicitHeight: greeting.implicitHeight + 72
                color: AppTheme.color
                Label {
                    id: greeting
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 16
                    text: sidebar.model.saudacao
                    color: "white"
                    font.bold: true
                    // Qt 6.4's type information has no Qt.application.font.
                    // qmllint disable
                    font.pixelSize: Qt.application.font.pixelSize * 2
                    // qmllint enable
                    wrapMode: Text.Wrap
                }
                ToolButton {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    contentItem: Icon { name: "settings"; color: "white" }
                    onClicked: UiPort.empilhar("qrc:/Dromik/Perfil/Perfil.qml", {})
                    Accessible.name: L.t("Perfil", "Perfil", "Profile")
                }
            }

            ListView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: sidebar.model

                delegate: ItemDelegate {
                    id: tile

                    required property int index
                    required property string routeName
                    required property string routeIcon
                    required property string routeDescription

                    width: ListView.view.width
                    text: routeName
                    // Qt 6.4's type information has no Qt.application.font.
                    // qmllint disable
                    font.pixelSize: Qt.application.font.pixelSize * 1.1
                    // qmllint enable
                    contentItem: Row {
                        spacing: 20
                        Icon {
                            name: tile.routeIcon
                            color: AppTheme.accentText
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Label {
                            text: tile.routeName
                            font: tile.font
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                    // Tab reaches it and Enter or Space opens it; a tap leaves the keyboard where it was.
                    focusPolicy: Qt.TabFocus
                    Keys.onReturnPressed: tile.clicked()
                    Keys.onEnterPressed: tile.clicked()
                    onClicked: sidebar.saidaEscolhida(() => sidebar.model.abrir(tile.index))
                    Accessible.name: routeName
                    Accessible.description: routeDescription
                }
            }

            RaisedButton {
                Layout.alignment: Qt.AlignHCenter
                Layout.margins: 16
                objectName: "logout"
                text: sidebar.model.logoutTexto
                // Qt 6.4's type information has no Qt.application.font.
                // qmllint disable
                font.pixelSize: Qt.application.font.pixelSize * 1.2
                // qmllint enable
                onClicked: sidebar.saidaEscolhida(() => sidebar.model.sair())
            }
        }
    }
}
