pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik

// The shared outlined text field: the label always floats above in the flavor colour, the outline has
// corners of radius 5 and takes the flavor colour while focused. `password` starts hidden and shows an eye
// button that toggles it; later changes of `password` do not reset what the eye chose. With `digitsOnly`
// every character but 0-9 is dropped from what is typed or pasted.
//
// `text` may be bound (`text: model.campo`, with `onTextEdited` writing the model): typing does not
// replace the binding, so later changes of the model still show in the field.
FocusScope {
    id: root

    property string hint
    property string label
    // The line editor holds the text for both forms: a binding on `text` lands on it, and the editor's
    // own changes (typing, the edits below) leave that binding in place.
    property alias text: lineField.text
    property bool uppercase: false
    property bool multiline: false
    property bool readOnly: false
    property bool password: false
    property bool digitsOnly: false
    property alias maximumLength: lineField.maximumLength
    property string prefixIcon
    property string suffixIcon
    property bool obscured: false
    readonly property Item editor: multiline ? interno.area : lineField
    // Enter stays with this field even while a dialog that answers to Enter is open (FocoNaTelaDialog).
    property bool enterDoCampo: false
    // Held while the screen's send is out (Envio): nothing typed gets in, and a code scanned into it meanwhile
    // sounds the alert rather than vanish. A field the send took its value from at the press, and that the
    // clerk fills for the next send meanwhile, stays free (livreNoEnvio).
    property bool livreNoEnvio: false
    // Why a code scanned into the held field is not taken, told with the alert (the unit field's).
    property string textoRetido
    // A field that takes a scanned code of its own (a container number, a seal, a search): a scanner's burst is
    // its. Any other field refuses one aloud and keeps what the clerk typed (PoliticaDeEntrada).
    property bool recebeLeitura: false
    readonly property bool retido: Envio.retido && !livreNoEnvio

    signal textEdited(string text)
    signal editingFinished()
    // A tap on a read-only field.
    signal tapped()

    // Replaces an editor's text by editing it, not by assigning it: an assignment would drop the binding.
    // The editors report these edits as typed: `substituindo` keeps them from coming back here.
    function substituir(alvo: var, novo: string) {
        interno.substituindo = true
        alvo.remove(0, alvo.length)
        alvo.insert(0, novo)
        interno.substituindo = false
    }

    function userEdited(edited: string) {
        // The text before this edit. The area's edits reach the line editor only below. The line editor
        // reports an edit before or after its own text change, by Qt's version: when the change is already
        // in, the text before it is the one before that.
        const before = multiline ? lineField.text
                                 : interno.atual === edited ? interno.anterior : interno.atual
        const accepted = digitsOnly ? StringUtils.somenteDigitos(edited) : edited
        if (multiline && interno.area && accepted !== interno.area.text)
            substituir(interno.area, accepted)
        if (accepted !== lineField.text) {
            // The area's binding to `text` rewrites it from the line editor, its cursor back at the start.
            const cursor = multiline && interno.area ? interno.area.cursorPosition : -1
            substituir(lineField, accepted)
            if (cursor >= 0)
                interno.area.cursorPosition = cursor
        }
        if (accepted !== before)
            textEdited(accepted)
    }

    implicitWidth: 280
    implicitHeight: (multiline && interno.area ? Math.max(56, interno.area.implicitHeight + 8) : 48) + moldura.topo
    activeFocusOnTab: true
    Component.onCompleted: {
        obscured = password
        interno.fazerPartes()
    }
    onMultilineChanged: interno.fazerPartes()
    onPasswordChanged: interno.fazerPartes()

    onRetidoChanged: interno.alertado = false

    // Edit bookkeeping, not part of the field's interface.
    QtObject {
        id: interno
        // The alert sounded for the keys typed into the held field since the last Enter.
        property bool alertado: false
        // The text before the latest change, to tell an edit that the digit filter undid.
        property string anterior
        property string atual
        property bool substituindo: false
        // Made only for the fields that use them, and then kept: most fields are one line and no password.
        property TextArea area: null
        property ToolButton olho: null

        // A key that would change the held field is refused, with one alert for a whole scanned code. Keys
        // that move or leave (Tab, Escape, arrows) act as usual: a send out never traps the clerk in a field.
        function teclaRetida(event: KeyEvent) {
            if (!root.retido)
                return
            const fim = event.key === Qt.Key_Return || event.key === Qt.Key_Enter
            const caractere = event.text.length > 0 && event.text.charCodeAt(0) >= 32 && event.text.charCodeAt(0) !== 127
            const muda = caractere || event.key === Qt.Key_Backspace || event.key === Qt.Key_Delete
                || event.matches(StandardKey.Paste) || event.matches(StandardKey.Cut)
            if (!fim && !muda)
                return
            event.accepted = true
            if (!alertado && muda) {
                alertado = true
                if (root.textoRetido.length > 0)
                    UiPort.alertWithToast(root.textoRetido)
                else
                    UiPort.playAlert()
            }
            if (fim)
                alertado = false
        }

        function fazerPartes() {
            if (root.multiline && !area)
                area = fabricaArea.createObject(lugarDaArea) as TextArea
            if (root.password && !olho)
                olho = fabricaOlho.createObject(suffix) as ToolButton
        }
    }

    OutlinedFrame {
        id: moldura
        anchors.fill: parent
        label: root.label
        destacado: root.editor !== null && root.editor.activeFocus
    }

    Row {
        id: content
        anchors.fill: parent
        anchors.topMargin: moldura.topo
        anchors.leftMargin: AppTheme.light.fieldHorizontalPadding + 4
        anchors.rightMargin: AppTheme.light.fieldHorizontalPadding
        spacing: 4

        readonly property real editorWidth: width - (prefix.visible ? prefix.width + spacing : 0)
                                            - (suffix.visible ? suffix.width + spacing : 0)

        Icon {
            id: prefix
            visible: root.prefixIcon.length > 0
            name: root.prefixIcon
            color: AppTheme.accentText
            opacity: root.enabled ? 1 : 0.38 // greyed with the text of a field that is off
            anchors.verticalCenter: parent.verticalCenter
        }

        TextField {
            id: lineField
            visible: !root.multiline
            width: content.editorWidth
            anchors.verticalCenter: parent.verticalCenter
            focus: !root.multiline
            background: null
            placeholderText: root.hint
            readOnly: root.readOnly || root.retido
            color: root.enabled && !root.retido ? Material.foreground : Material.hintTextColor
            Keys.onPressed: event => interno.teclaRetida(event)
            onTextChanged: {
                interno.anterior = interno.atual
                interno.atual = text
                // A value set from outside leaves the cursor at its end, which scrolls a long one out at the
                // start; nobody types in a read-only field, so it shows its beginning.
                if (root.readOnly)
                    cursorPosition = 0
            }
            echoMode: root.obscured ? TextInput.Password : TextInput.Normal
            passwordCharacter: "•"
            inputMethodHints: root.digitsOnly ? Qt.ImhDigitsOnly : root.uppercase ? Qt.ImhUppercaseOnly : Qt.ImhNone
            selectByMouse: !(root.readOnly && root.obscured)
            topPadding: 8
            bottomPadding: 8
            leftPadding: 0
            rightPadding: 0
            onTextEdited: if (!interno.substituindo) root.userEdited(text)
            onAccepted: root.editingFinished()
            Keys.onShortcutOverride: event => {
                event.accepted = root.enterDoCampo && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
            }
            // Qt 6.4 drops the Accessible.name of a field that starts hidden, and would read out a password
            // typed in it: the kit's interface of this field (CampoAcessivel) reads its name here.
            readonly property string nomeAcessivel: root.label.length > 0 ? root.label : root.hint
            // Held by a send, it reads as off: typing does nothing until the send is over.
            readonly property bool retido: root.retido
            Accessible.name: nomeAcessivel
            // Off, greyed on screen: read-only to assistive technology too.
            Accessible.editable: root.enabled && !root.readOnly && !root.retido
            Accessible.readOnly: !root.enabled || root.readOnly || root.retido
        }

        Item {
            id: lugarDaArea
            visible: root.multiline
            width: content.editorWidth
            height: parent.height
        }

        Item {
            id: suffix
            visible: root.password || root.suffixIcon.length > 0
            width: 36
            height: 36
            anchors.verticalCenter: parent.verticalCenter

            // Any other icon only marks the field: a read-only field takes the tap as a whole.
            Icon {
                anchors.centerIn: parent
                visible: !root.password
                name: root.suffixIcon
                color: AppTheme.accentText
                opacity: root.enabled ? 1 : 0.38
            }
        }
    }

    // A read-only field is tapped as a whole: over the editor, which would take the press for itself, but
    // not over a password's eye, which still shows and hides the text.
    MouseArea {
        anchors.fill: parent
        anchors.rightMargin: root.password ? suffix.width + AppTheme.light.fieldHorizontalPadding : 0
        enabled: root.readOnly && root.enabled
        visible: enabled
        onClicked: root.tapped()
    }

    Component {
        id: fabricaArea

        TextArea {
            anchors.fill: parent
            focus: root.multiline
            background: null
            text: root.text
            placeholderText: root.hint
            readOnly: root.readOnly || root.retido
            color: root.enabled && !root.retido ? Material.foreground : Material.hintTextColor
            Keys.onPressed: event => interno.teclaRetida(event)
            wrapMode: TextEdit.Wrap
            selectByMouse: true
            onTextChanged: if (activeFocus && !interno.substituindo) root.userEdited(text)
            // Read through the kit's interface of the field (CampoAcessivel), as the line editor is.
            readonly property string nomeAcessivel: root.label.length > 0 ? root.label : root.hint
            readonly property bool retido: root.retido
            Accessible.name: nomeAcessivel
            Accessible.editable: root.enabled && !root.readOnly && !root.retido
            Accessible.readOnly: !root.enabled || root.readOnly || root.retido
        }
    }

    // A password's eye shows and hides it.
    Component {
        id: fabricaOlho

        ToolButton {
            anchors.fill: parent
            visible: root.password
            contentItem: Icon {
                name: root.obscured ? "visibility_off" : "visibility"
                color: AppTheme.accentText
            }
            onClicked: root.obscured = !root.obscured
            // Left, the field's focus goes back to its text: Tab into the field from before lands there, not on
            // the eye it last left from.
            onActiveFocusChanged: if (!activeFocus && root.editor) root.editor.focus = true
            Accessible.name: root.obscured ? L.t("Mostrar senha", "Mostrar contraseña", "Show password")
                                           : L.t("Ocultar senha", "Ocultar contraseña", "Hide password")
        }
    }
}
