pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// An accepted loading by bay: the quantity taken from each sub-bay, one "bay / sub-bay: quantity" line each.
FocoNaTelaDialog {
    id: dialog

    objectName: "dialogoSucessoPorSubVao"

    property DialogRequest request: null
    property list<string> linhas

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 48, 480) : 400
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    title: L.t("Embarque realizado com sucesso", "Embarque realizado con éxito", "Shipment performed successfully")
    Material.theme: Material.Light
    Material.accent: AppTheme.color

    contentItem: ColumnLayout {
        spacing: 8

        Label {
            Layout.fillWidth: true
            text: L.t("Quantidade embarcada de cada subvão:", "Cantidad embarcada de cada vano:",
                      "Quantity shipped from each subbay:")
            wrapMode: Text.Wrap
        }

        // The lines stand in a positioner: a layout of this Qt keeps a removed line until its next polish, and a
        // resize before then reads it freed.
        Column {
            id: linhasSubVao
            Layout.fillWidth: true
            spacing: 2

            Repeater {
                model: dialog.linhas

                delegate: Label {
                    required property string modelData
                    width: linhasSubVao.width
                    text: modelData
                    font.bold: true
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    footer: RowLayout {
        Item { Layout.fillWidth: true }
        Button {
            objectName: "okSucessoPorSubVao"
            flat: true
            focusPolicy: Qt.NoFocus
            text: "Ok"
            onClicked: dialog.close()
            Accessible.name: text
        }
        Item { implicitWidth: 8 }
    }
}
