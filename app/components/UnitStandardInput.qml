import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik

// The one field through which every screen reads unit bar codes. The controller holds the rules; the
// owner gives it its confirmation and watches its text (the read-time meter sees the clearing too).
Input {
    id: root

    property UnitInputController controller: UnitInputController {}
    // 30 for every owner; the sequence-loading screens use 10 for users with the ten-character mask.
    property int maximumLength: 30
    // Takes the keyboard focus when first shown, so that a code scanned as the screen opens is read.
    property bool autofocus: false
    // A scanner types here: the field keeps its keys while a dialog is open (TecladoSobDialogos).
    readonly property bool leituraDeUnits: true

    label: "Unit"
    hint: "A11B010101"
    text: controller.text
    onTextEdited: edited => root.controller.editar(edited)
    onEditingFinished: root.controller.terminarEdicao()
    enterDoCampo: controller.enterConfirma

    Binding {
        target: root.editor
        property: "maximumLength"
        value: root.maximumLength
    }

    // Once the screen's send is over, the next code goes here again.
    onRetidoChanged: if (!retido && visible && enabled) forceActiveFocus()

    // Once the page is in place: the navigator gives the focus to the page it shows.
    Timer {
        interval: 0
        running: root.autofocus
        onTriggered: root.forceActiveFocus()
    }
}
