import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// The leftover box of the sub-block reversal: the chosen sub-bay's (or bay's) name and its leftover balance,
// with the failure line when the balance could not be brought up to date.
Rectangle {
    id: caixa

    property string nome
    property string saldo
    property bool desatualizado: false

    signal tentar()

    implicitHeight: coluna.implicitHeight + 24
    color: "white"
    radius: 5
    border.color: AppTheme.color
    border.width: 1

    ColumnLayout {
        id: coluna
        anchors.fill: parent
        anchors.margins: 12
        spacing: 4

        RowLayout {
            id: linha
            Layout.fillWidth: true
            spacing: 16

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Label {
                    text: L.t("Vão", "Bodega", "Bay") + "/" + L.t("SubVão", "Vano", "SubBay")
                    font.bold: true
                    color: "black"
                }
                Label {
                    objectName: "nomeSobra"
                    Layout.fillWidth: true
                    text: caixa.nome
                    elide: Text.ElideRight
                    color: "black"
                }
            }

            ColumnLayout {
                spacing: 2

                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: L.t("Saldo", "Saldo", "Balance")
                    font.bold: true
                    color: "black"
                }
                Label {
                    objectName: "saldoSobra"
                    Layout.alignment: Qt.AlignHCenter
                    text: caixa.saldo
                    color: "black"
                }
            }
        }

        FalhaCarregar {
            objectName: "saldoDesatualizado"
            Layout.fillWidth: true
            visible: caixa.desatualizado
            // The box is white in both themes.
            Material.theme: Material.Light
            onTentar: caixa.tentar()
        }
    }

    Accessible.role: Accessible.StaticText
    Accessible.name: L.t("Saldo", "Saldo", "Balance") + " " + nome + ": " + saldo
}
