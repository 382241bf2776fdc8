pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Embarque

// "Units Lidas": the codes the server lists for the chosen sequence. A long press on a row copies its code and, unless
// the unit is already loaded, marks it for "Remover". "Confirmar" loads a full sequence from here; the
// dialog stays open whatever the answer. A tap outside closes it; the marks never outlive it (the model
// empties them).
FocoNaTelaDialog {
    id: dialog

    objectName: "embarqueUnitsLidasDialog"

    property DialogRequest request: null
    property EmbarqueModel modelo: null

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? parent.width * 0.7 + leftPadding + rightPadding : 400
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    title: L.t("Units Lidas", "Units Leídas", "Read Units")
    // On white, as every dialog of the feature screens.
    Material.theme: Material.Light
    Material.accent: AppTheme.color

    contentItem: ListView {
        id: list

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
            enabled: dialog.modelo !== null && dialog.modelo.podeMarcar(modelData)
            highlighted: marcada
            onPressAndHold: dialog.modelo.pressionarUnit(modelData)
            Accessible.name: modelData
            Accessible.checkable: enabled
            Accessible.checked: marcada

            background: Rectangle {
                color: row.marcada ? ScreenColors.selectedRow : row.hovered ? ScreenColors.hoveredRow : "transparent"
            }

            contentItem: Label {
                text: row.modelData
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 16
                color: row.enabled ? Qt.rgba(0, 0, 0, 0.87) : Qt.rgba(0, 0, 0, 0.38)
            }

            // A disabled row takes no press: the copy of a loaded unit's code still works.
            TapHandler {
                enabled: !row.enabled
                onLongPressed: dialog.modelo.pressionarUnit(row.modelData)
            }
        }
    }

    footer: RowLayout {
        spacing: 8

        Item { Layout.fillWidth: true }

        // Hidden buttons keep their place, so the others do not move under the clerk's finger.
        Button {
            objectName: "confirmar"
            readonly property bool mostrado: dialog.modelo !== null && dialog.modelo.podeConfirmarLidas
            opacity: mostrado ? 1 : 0
            enabled: mostrado
            focusPolicy: Qt.NoFocus
            text: L.t("Confirmar", "Confirmar", "Confirm")
            Material.background: AppTheme.color
            Material.foreground: "white"
            onClicked: dialog.modelo.confirmarLidas()
            Accessible.name: text
        }
        Button {
            objectName: "fechar"
            focusPolicy: Qt.NoFocus
            flat: true
            text: L.t("Fechar", "Cerrar", "Close")
            onClicked: dialog.close()
            Accessible.name: text
        }
        Button {
            objectName: "remover"
            readonly property bool mostrado: dialog.modelo !== null && dialog.modelo.mostrarRemover
            opacity: mostrado ? 1 : 0
            enabled: mostrado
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
