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

    label: "Unit"
    hint: "A11B010101"
    text: controller.text
    onTextEdited: edited => root.controller.editar(edited)
    onEditingFinished: root.controller.terminarEdicao()
    enterDoCampo: controller.enterConfirma

    // Input.userEdited assigns `text`, which breaks the binding above: the controller's own changes (the
    // clearing at a confirmation, the trimming) are pushed back here.
    Connections {
        target: root.controller
        function onTextChanged(newText: string) {
            if (root.text !== newText)
                root.text = newText
        }
    }

    Binding {
        target: root.editor
        property: "maximumLength"
        value: root.maximumLength
    }
}
