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
    // A scanner types here: the field keeps its keys while a dialog is open (PoliticaDeEntrada).
    readonly property bool leituraDeUnits: true

    // The controller's text, put in without moving the clerk's caret: the owner writes each edit back in
    // capitals, of the same length, and a letter typed in the middle must stay where it was typed. A text of
    // another length (the clearing at a confirmation) leaves the caret at its end.
    function mostrar(texto: string) {
        const editor = root.editor as TextField
        if (!editor || editor.text === texto)
            return
        const mesmoTamanho = texto.length === editor.text.length
        const cursor = editor.cursorPosition
        const inicio = editor.selectionStart
        const fim = editor.selectionEnd
        root.text = texto
        if (!mesmoTamanho)
            return
        if (inicio !== fim)
            editor.select(cursor === inicio ? fim : inicio, cursor)
        else
            editor.cursorPosition = cursor
    }

    label: "Unit"
    textoRetido: CampoDeLeitura.textoAguardeEnvio(L.idioma)
    hint: "A11B010101"
    onTextEdited: edited => root.controller.editar(edited)
    onControllerChanged: mostrar(controller ? controller.text : "")
    Component.onCompleted: mostrar(controller ? controller.text : "")
    onEditingFinished: root.controller.terminarEdicao()
    enterDoCampo: controller.enterConfirma

    Connections {
        target: root.controller
        function onTextChanged(texto: string) { root.mostrar(texto) }
    }

    Binding {
        target: root.editor
        property: "maximumLength"
        value: root.maximumLength
    }

    // Once the screen's send is over, the next code goes here again.
    onRetidoChanged: if (!retido && visible && enabled) CampoDeLeitura.focarNaPaginaAtiva(root)
    // Off while something loads or runs, then on again: the next code goes here, unless the clerk is in
    // another field or a list or a dialog has the keyboard.
    onEnabledChanged: if (enabled && visible) CampoDeLeitura.focarSeLivre(root)

    // Once the page is in place: the navigator gives the focus to the page it shows.
    Timer {
        interval: 0
        running: root.autofocus
        onTriggered: root.forceActiveFocus()
    }
}
