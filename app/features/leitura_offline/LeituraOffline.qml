import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.LeituraOffline

// Temporary page: the offline reading is not built yet. It says so, in the current language.
Page {
    objectName: "LeituraOffline"

    header: ToolBar {
        Material.background: AppTheme.color
        RowLayout {
            anchors.fill: parent
            ToolButton {
                contentItem: Icon { name: "arrow_back"; color: "white" }
                onClicked: UiPort.voltar()
                Accessible.name: L.t("Voltar", "Volver", "Back")
            }
            Label {
                Layout.fillWidth: true
                text: L.t("Leitura Offline", "Lectura Offline", "Offline Reading")
                color: "white"
                font.pixelSize: 20
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.background

        Label {
            anchors.centerIn: parent
            text: L.t("Tela temporária: a leitura offline ainda não está disponível nesta versão.",
                      "Pantalla temporal: la lectura offline aún no está disponible en esta versión.",
                      "Temporary page: offline reading is not available in this version yet.")
        }
    }
}
