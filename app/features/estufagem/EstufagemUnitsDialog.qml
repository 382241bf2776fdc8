pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik
import Dromik.Estufagem

// "Qtd. Recebida": the codes read into the container. A tap on a row marks it for "Limpar"; a tap on the
// code copies it, except in production where it does nothing. A tap outside closes the dialog.
FocoNaTelaDialog {
    id: dialog

    objectName: "unitsEstufagemDialog"

    property EstufagemModel modelo: null

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? parent.width * 0.7 + leftPadding + rightPadding : 400
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    title: L.t("Qtd. Recebida", "Cant. Recibida", "Received Qty")
    // On white, as the other units dialogs: the marks are shaded light grey.
    Material.theme: Material.Light
    Material.accent: AppTheme.color

    contentItem: ListView {
        objectName: "unitsEstufadas"
        implicitHeight: dialog.parent ? dialog.parent.height * 0.7 : 400
        clip: true
        model: dialog.modelo ? dialog.modelo.units : []
        ScrollBar.vertical: ScrollBar {}

        delegate: ItemDelegate {
            id: row

            required property string modelData
            // Read again at each change of the marks.
            readonly property bool marcada: dialog.modelo !== null && dialog.modelo.unitsSelecionadas.length >= 0
                                            && dialog.modelo.selecionada(modelData)

            width: ListView.view.width
            focusPolicy: Qt.NoFocus
            highlighted: marcada
            onClicked: dialog.modelo.alternarSelecao(modelData)
            Accessible.name: modelData
            Accessible.checkable: true
            Accessible.checked: marcada

            background: Rectangle {
                color: row.marcada ? ScreenColors.selectedRow : row.hovered ? ScreenColors.hoveredRow : "transparent"
            }

            contentItem: Item {
                implicitHeight: code.implicitHeight + 8
                Label {
                    id: code
                    anchors.centerIn: parent
                    text: row.modelData
                    font.pixelSize: 16
                    // Takes the tap for itself: the code is copied and the mark left alone.
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: dialog.modelo !== null && dialog.modelo.copiaHabilitada ? Qt.PointingHandCursor
                                                                                             : Qt.ArrowCursor
                        onClicked: dialog.modelo.copiarUnit(row.modelData)
                    }
                }
            }
        }
    }

    footer: Item {
        implicitHeight: 60
        Button {
            objectName: "limpar"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            visible: dialog.modelo !== null && dialog.modelo.unitsSelecionadas.length > 0
            focusPolicy: Qt.NoFocus
            text: L.t("Limpar", "Limpiar", "Clear")
            Material.background: AppTheme.dangerColor
            Material.foreground: "white"
            onClicked: dialog.modelo.limparUnits()
            Accessible.name: text
        }
    }
}
