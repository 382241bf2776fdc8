pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Embarque

// "Units Lidas" of the sub-bay loading screen: the codes counted for the chosen sequence. A long press on a
// row copies its code and marks or unmarks it; "Remover" (only with codes, on a sequence not loaded yet)
// clears the marked ones and the dialog stays open. A tap outside closes it; the marks never outlive it.
FocoNaTelaDialog {
    id: dialog

    objectName: "embarqueSubBlocoUnitsLidasDialog"

    property DialogRequest request: null
    property EmbarqueSubVaoBase modelo: null

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? parent.width * 0.7 + leftPadding + rightPadding : 400
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    title: L.t("Units Lidas", "Units Leídas", "Read Units")
    // On white, as every dialog of the feature screens.
    Material.theme: Material.Light
    Material.accent: AppTheme.color

    contentItem: ListView {
        objectName: "unitsLidas"
        implicitHeight: dialog.parent ? dialog.parent.height * 0.7 : 400
        clip: true
        model: dialog.modelo ? dialog.modelo.unitsLidas : []
        ScrollBar.vertical: ScrollBar {}

        delegate: ItemDelegate {
            id: row

            required property string modelData
            // Read through the list, so that every change of the marks redraws the row.
            readonly property bool marcada: dialog.modelo !== null && dialog.modelo.unitsSelecionadas.length > 0
                                            && dialog.modelo.estaMarcada(modelData)

            width: ListView.view.width
            focusPolicy: Qt.NoFocus
            highlighted: marcada
            onPressAndHold: dialog.modelo.pressionarUnit(modelData)
            Accessible.name: modelData
            Accessible.checkable: true
            Accessible.checked: marcada

            background: Rectangle {
                color: row.marcada ? ScreenColors.selectedRow : row.hovered ? ScreenColors.hoveredRow : "transparent"
            }

            contentItem: Label {
                text: row.modelData
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 16
                color: Qt.rgba(0, 0, 0, 0.87)
            }
        }
    }

    footer: RowLayout {
        spacing: 8
        visible: dialog.modelo !== null && dialog.modelo.mostrarRemover

        Item { Layout.fillWidth: true }

        Button {
            objectName: "remover"
            focusPolicy: Qt.NoFocus
            text: L.t("Remover", "Eliminar", "Remove")
            Material.background: AppTheme.dangerColor
            Material.foreground: "white"
            onClicked: dialog.modelo.removerLidas()
            Accessible.name: text
        }
        Item { implicitWidth: 8 }
    }
}
