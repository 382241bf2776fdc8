pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Recebimento

// "Units Lidas": every unit of the chosen invoice, coloured by how far it got (stored green, in a buffer
// black, else red). A tap on a row selects it for "Limpar"; a tap on the code copies it, except in production
// where it does nothing. A tap outside closes the dialog; the unit field beneath keeps the keyboard
// (FocoNaTelaDialog).
FocoNaTelaDialog {
    id: dialog

    objectName: "unitsLidasDialog"

    property DialogRequest request: null
    property ModeloUnitsLidas modelo: null

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? parent.width * 0.7 + leftPadding + rightPadding : 400
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    title: L.t("Units Lidas", "Units Leídas", "Read Units")
    // On white, as every dialog of the receiving screens.
    Material.theme: Material.Light
    Material.accent: AppTheme.color

    contentItem: ListView {
        id: list

        objectName: "unitsLidas"
        implicitHeight: dialog.parent ? dialog.parent.height * 0.7 : 400
        clip: true
        model: dialog.modelo ? dialog.modelo.unitsNF : null
        ScrollBar.vertical: ScrollBar {}

        delegate: ItemDelegate {
            id: row

            required property string codigobarra
            required property int situacao
            required property bool selecionada

            width: ListView.view.width
            focusPolicy: Qt.NoFocus
            highlighted: selecionada
            onClicked: dialog.modelo.alternarSelecao(codigobarra)
            Accessible.name: codigobarra
            Accessible.checkable: true
            Accessible.checked: selecionada

            background: Rectangle {
                color: row.selecionada ? ScreenColors.selectedRow : row.hovered ? ScreenColors.hoveredRow : "transparent"
            }

            contentItem: Item {
                implicitHeight: code.implicitHeight + 8
                Label {
                    id: code
                    anchors.centerIn: parent
                    text: row.codigobarra
                    font.pixelSize: 16
                    color: row.situacao === UnitsNFModel.Armazenada ? AppTheme.storedColor
                         : row.situacao === UnitsNFModel.RecebidaBuffer ? "black" : AppTheme.refusedColor
                    // Takes the tap for itself: a tap on the code copies it (nothing in production) and leaves
                    // the selection alone.
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: dialog.modelo !== null && dialog.modelo.copiaHabilitada ? Qt.PointingHandCursor
                                                                                             : Qt.ArrowCursor
                        onClicked: dialog.modelo.copiarUnit(row.codigobarra)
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
            enabled: dialog.modelo !== null && !dialog.modelo.limpando
            focusPolicy: Qt.NoFocus
            text: L.t("Limpar", "Limpiar", "Clear")
            Material.background: AppTheme.dangerColor
            Material.foreground: "white"
            onClicked: dialog.modelo.limparSelecionadas()
            Accessible.name: text
        }
    }
}
