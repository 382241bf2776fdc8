import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// A refused loading or read. "Ok" closes it; "Embarcar Units", when offered, closes it and answers true,
// so the caller switches to the loading by units once the dialog is gone.
FocoNaTelaDialog {
    id: dialog

    objectName: "dialogoErroEmbarque"

    property DialogRequest request: null
    property string titulo
    property string texto
    property bool oferecerEmbarcarUnits: false
    property bool embarcarUnitsEscolhido: false

    // Answered once closed, so the caller's switch runs after the dialog has gone.
    onClosed: {
        if (embarcarUnitsEscolhido && request)
            request.finishWith(true)
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 48, 480) : 400
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    title: titulo
    // On white, as every dialog of the feature screens.
    Material.theme: Material.Light
    Material.accent: AppTheme.color

    contentItem: Label {
        objectName: "textoErroEmbarque"
        text: dialog.texto
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        Button {
            objectName: "okErroEmbarque"
            flat: true
            focusPolicy: Qt.NoFocus
            text: "Ok"
            onClicked: dialog.close()
            Accessible.name: text
        }
        RaisedButton {
            objectName: "embarcarUnits"
            visible: dialog.oferecerEmbarcarUnits
            focusPolicy: Qt.NoFocus
            text: L.t("Embarcar Units", "Embarcar Units", "Ship Units")
            Accessible.name: text
            onClicked: {
                dialog.embarcarUnitsEscolhido = true
                dialog.close()
            }
        }
        Item { implicitWidth: 16; implicitHeight: 52 }
    }
}
