import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// Temporary page: the login screen is not built yet. It says so, in the current language.
Page {
    objectName: "LoginScreen"

    FlavorBanner {
        anchors.fill: parent

        Rectangle {
            color: AppTheme.background

            ColumnLayout {
                anchors.centerIn: parent
                spacing: 12

                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: "LOGIN"
                    font.pixelSize: 32
                    font.weight: Font.ExtraBold
                    color: AppTheme.color
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: L.t("Tela temporária: o login ainda não está disponível nesta versão.",
                              "Pantalla temporal: el inicio de sesión aún no está disponible en esta versión.",
                              "Temporary page: login is not available in this version yet.")
                }
            }
        }
    }
}
