pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// Opens one modal dialog per request of the UI port, stacked in the order they came. A message closes on
// its button or a tap outside; a question counts anything but its "yes" as no; the result dialog closes
// only on OK. A message and the result dialog leave the keyboard with the screen beneath them
// (FocoNaTelaDialog), but while one is open only the unit field there takes keys (PoliticaDeEntrada); Enter
// answers them with their button. A question takes the keyboard while it is open: its buttons take Tab, and
// Enter or Space answers the one focused.
Item {
    id: host

    // The dialog of the port's own requests, loaded at the first one rather than with the window.
    property Component dialogo: null

    function open(request: DialogRequest) {
        if (request.kind !== "custom") {
            if (!dialogo)
                dialogo = Qt.createComponent("DialogoDoPedido.qml")
            // The linter knows only a QObject here, and `as Popup` yields null in 6.4.
            // qmllint disable
            dialogo.createObject(Overlay.overlay, { "request": request, "sobreposicao": Overlay.overlay }).open()
            // qmllint enable
            return
        }
        // A feature's own dialog: it answers through request.finishWith() and closes itself.
        const component = Qt.createComponent(request.dialog)
        if (component.status !== Component.Ready) {
            console.warn("dialog could not be loaded:", request.dialog, component.errorString())
            request.finish(false)
            return
        }
        const properties = Object.assign({ "request": request }, request.properties)
        const custom = component.createObject(Overlay.overlay, properties)
        // Bound methods, not a closure: a closure over `custom` loses it in this Qt version. (The linter
        // knows only a QObject here, and `as Popup` yields null in 6.4.)
        // qmllint disable
        custom.closed.connect(request.release)
        custom.closed.connect(custom.destroy)
        // qmllint enable
        custom.open()
    }
}
