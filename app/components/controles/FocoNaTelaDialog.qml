import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The one keyboard rule of every dialog over a screen: a message never takes the keyboard focus, which
// stays where it was. On a scanning screen that is the unit field, so a scanner goes on typing into it while
// a message is shown and its codes wait their turn there; no other control beneath gets a key meanwhile, and
// Tab goes round the dialog's own buttons (PoliticaDeEntrada). A question (`tomaTeclado`) takes the keyboard
// while it is open, so that Enter or Space answers its focused button and a scan is refused aloud there; it
// gives the keyboard back where it was when it closes. Keys reach a message through shortcuts, and only the top
// dialog's are live (a modal popup blocks those beneath it):
// - Escape closes it when its closePolicy allows, and never reaches the screen beneath;
// - with `aceitaEnter`, Enter emits `enterPressionado` once the dialog has finished opening (the Enter a
//   scanner sends right after the code that brought the dialog up is not the clerk's answer), unless the
//   focused field claims that Enter to confirm a code it holds (Input.enterDoCampo).
Dialog {
    id: dialogo

    property bool aceitaEnter: false
    property bool tomaTeclado: false
    // Where the keyboard was when a question took it.
    property Item devolverA: null

    signal enterPressionado()

    modal: true
    focus: tomaTeclado

    onAboutToShow: devolverA = tomaTeclado && dialogo.contentItem ? dialogo.contentItem.Window.activeFocusItem : null
    onClosed: {
        if (devolverA && devolverA.visible && devolverA.enabled)
            devolverA.forceActiveFocus()
        devolverA = null
    }

    // The title wraps instead of being cut: a boxed dialog is a third of a narrow window wide.
    header: Label {
        text: dialogo.title
        visible: dialogo.title.length > 0
        wrapMode: Text.Wrap
        padding: 24
        bottomPadding: 0
        font.bold: true
        font.pixelSize: 16
        background: Rectangle {
            radius: 2
            color: dialogo.Material.dialogColor
        }
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Shortcut {
        sequences: ["Escape"]
        // A hidden dialog's shortcut would still match, and a second match for the key makes both ambiguous:
        // the screen's own Escape and a sheet's would then do nothing.
        enabled: dialogo.visible
        onActivated: {
            if (dialogo.closePolicy & Popup.CloseOnEscape)
                dialogo.close()
        }
    }

    // A question's Enter answers with the button that has the keyboard (Space does so by itself).
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: dialogo.tomaTeclado && dialogo.visible && !dialogo.aceitaEnter
        onActivated: {
            const foco = dialogo.contentItem ? dialogo.contentItem.Window.activeFocusItem : null
            // A button of the question (`as AbstractButton` yields null in this Qt version).
            // qmllint disable
            if (dialogo.opened && foco && foco.clicked !== undefined && foco.checkable !== undefined)
                foco.clicked()
            // qmllint enable
        }
    }

    Shortcut {
        sequences: ["Return", "Enter"]
        // Live from the start of the opening, so that an early Enter is swallowed here rather than passed
        // to the screen beneath; it answers only once the dialog is fully open.
        enabled: dialogo.aceitaEnter && dialogo.visible
        onActivated: {
            if (dialogo.opened)
                dialogo.enterPressionado()
        }
    }
}
