import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// A screen that is not built yet: its route's name in the title bar, a back arrow, and a notice saying so,
// the whole page under the flavor banner.
FlavorBanner {
    id: screen

    property string codigo

    Page {
        header: ToolBar {
            Material.background: AppTheme.color
            RowLayout {
                anchors.fill: parent
                ToolButton {
                    contentItem: Icon { name: "arrow_back"; color: "white" }
                    onClicked: UiPort.voltar()
                    Accessible.name: L.t("Voltar", "Volver", "Back")
                }
                ToolButton {
                    contentItem: Icon { name: "menu"; color: "white" }
                    onClicked: sidebar.open()
                    Accessible.name: L.t("Abrir menu lateral", "Abrir menú lateral", "Open side menu")
                }
                Label {
                    Layout.fillWidth: true
                    // Reading L.idioma makes the name follow a change of language.
                    text: L.idioma.length >= 0 ? RouteNames.name(screen.codigo) : ""
                    color: "white"
                    font.pixelSize: 20
                    elide: Text.ElideRight
                }
            }
        }

        background: Rectangle { color: AppTheme.background }

        Label {
            anchors.centerIn: parent
            width: parent.width - 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: L.t("Tela temporária: esta tela ainda não está disponível nesta versão.",
                      "Pantalla temporal: esta pantalla aún no está disponible en esta versión.",
                      "Temporary page: this screen is not available in this version yet.")
        }

        Sidebar {
            id: sidebar
        }
    }
}
