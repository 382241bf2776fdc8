import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// Temporary page: the main menu is not built yet. It says so, in the current language.
Page {
    objectName: "Menu"

    FlavorBanner {
        anchors.fill: parent

        Rectangle {
            color: AppTheme.background

            ColumnLayout {
                anchors.centerIn: parent
                spacing: 12

                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: "MENU"
                    font.pixelSize: 32
                    font.weight: Font.ExtraBold
                    color: AppTheme.color
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: L.t("Tela temporária: o menu ainda não está disponível nesta versão.",
                              "Pantalla temporal: el menú aún no está disponible en esta versión.",
                              "Temporary page: the menu is not available in this version yet.")
                }
            }
        }
    }
}
