pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Embarque

// "Units Lidas" of the manual loading screen: the codes counted for the chosen sequence. A long press marks
// or unmarks a code for "Remover"; "Confirmar" loads a full sequence. The dialog stays open whatever the
// answer; a tap outside closes it.
FocoNaTelaDialog {
    id: dialog

    property DialogRequest request: null
    property EmbarqueManualModel modelo: null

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
        model: dialog.modelo ? dialog.modelo.units : []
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
            onPressAndHold: dialog.modelo.selecionarUnits(modelData)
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
