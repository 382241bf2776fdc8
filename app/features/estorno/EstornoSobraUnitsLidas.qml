pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Estorno

// "Units Lidas" of the sub-block reversal, opened from "Saldo": the codes read, one per row; a tap takes a
// code out at once and the balance is recounted. "Fechar" closes the sheet.
Popup {
    id: sheet

    objectName: "estornoSobraUnitsLidas"

    property EstornoSobraSubBlocoModel modelo: null

    parent: Overlay.overlay
    x: 0
    y: parent ? parent.height - height : 0
    width: parent ? parent.width : 400
    height: 500
    modal: true
    padding: 20
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Material.theme: Material.Light
    Material.accent: AppTheme.color
    background: Rectangle { color: Qt.rgba(235 / 255, 235 / 255, 235 / 255, 1) }

    contentItem: ColumnLayout {
        spacing: 16

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: L.t("Units Lidas", "Units Leídas", "Read Units")
            font.pixelSize: 24
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        ListView {
            objectName: "unitsLidas"
            Layout.fillWidth: true
            Layout.preferredHeight: 200
            clip: true
            model: sheet.modelo ? sheet.modelo.units : []
            ScrollBar.vertical: ScrollBar {}

            delegate: ItemDelegate {
                id: linha

                required property string modelData

                objectName: "lida-" + modelData
                width: ListView.view.width
                focusPolicy: Qt.NoFocus
                Accessible.name: L.t("Remover ", "Eliminar ", "Remove ") + modelData
                onClicked: sheet.modelo.limparUnit(modelData)

                contentItem: Label {
                    text: linha.modelData
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 24
                }
            }
        }

        Item { Layout.fillHeight: true }

        RaisedButton {
            objectName: "fecharUnitsLidas"
            Layout.alignment: Qt.AlignHCenter
            text: L.t("Fechar", "Cerrar", "Close")
            onClicked: sheet.close()
        }
    }
}
