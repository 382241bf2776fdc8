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

    function open(request: DialogRequest) {
        if (request.kind !== "custom") {
            dialog.createObject(Overlay.overlay, { "request": request })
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

    // A dialog's flat button, which takes Tab: the one the keyboard is on is outlined, as the flat button
    // draws no focus of its own, so the clerk sees which button Enter or Space answers. A tap draws none.
    component BotaoDoDialogo: Button {
        id: botao

        flat: true
        focusPolicy: Qt.TabFocus
        Accessible.name: text

        Rectangle {
            objectName: "marcaDeFoco"
            // Around the button's drawn face, inside its insets.
            anchors.fill: parent
            anchors.topMargin: botao.topInset
            anchors.bottomMargin: botao.bottomInset
            anchors.leftMargin: botao.leftInset
            anchors.rightMargin: botao.rightInset
            visible: botao.visualFocus
            radius: 4
            color: "transparent"
            border.width: 2
            border.color: AppTheme.accentText
        }
    }

    Component {
        id: dialog

        FocoNaTelaDialog {
            id: popup

            required property DialogRequest request
            property bool answered: false

            function answer(accepted: bool) {
                if (answered)
                    return
                answered = true
                request.finish(accepted)
                close()
            }

            parent: Overlay.overlay
            anchors.centerIn: parent
            // The host's overlay, known from the start: the popup's own parent is not, and a width that changes
            // while the height is first worked out makes a binding loop.
            // A boxed text sits in a box three tenths of the window wide and a tenth high, grown where the
            // window is too small for what it holds (a list, a warning at its end, its buttons): the clerk's
            // narrow window never hides a line or a button of a question.
            width: request.boxed ? Math.min(host.Overlay.overlay.width - 48,
                                            Math.max(host.Overlay.overlay.width * 0.3, 280, rodape.implicitWidth))
                                       + leftPadding + rightPadding
                                 : Math.min(host.Overlay.overlay.width - 48, 460)
            title: request.title
            closePolicy: request.kind === "result" ? Popup.NoAutoClose
                       : request.fixed ? Popup.CloseOnEscape : Popup.CloseOnEscape | Popup.CloseOnPressOutside
            aceitaEnter: request.kind !== "confirm"
            tomaTeclado: request.kind === "confirm"
            onEnterPressionado: popup.answer(true)
            // Shown as a keyboard's focus: the clerk sees which button Enter or Space answers. The button may
            // have the focus already (its `focus`), from the opening rather than a key: the reason is the keyboard's.
            onOpened: {
                if (!tomaTeclado)
                    return
                botaoNao.forceActiveFocus(Qt.TabFocusReason)
                botaoNao.focusReason = Qt.TabFocusReason
            }
            Component.onCompleted: open()
            onClosed: {
                if (!answered) {
                    answered = true
                    request.finish(false)
                }
                destroy()
            }
            // The request lives as long as its dialog: the closing animation still reads it.
            Component.onDestruction: request.release()

            contentItem: ScrollView {
                implicitHeight: popup.request.boxed
                                ? Math.max(host.Overlay.overlay.height * 0.1, Math.min(message.implicitHeight, 360))
                                : Math.min(message.implicitHeight, 360)
                clip: true
                Label {
                    id: message
                    width: popup.availableWidth
                    text: popup.request.text
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            footer: RowLayout {
                id: rodape
                spacing: 8
                Item { Layout.fillWidth: true }
                BotaoDoDialogo {
                    id: botaoNao
                    objectName: "botaoNao"
                    visible: popup.request.kind === "confirm"
                    // The question's first stop: a stray Enter answers no.
                    focus: popup.tomaTeclado
                    text: popup.request.rejectText
                    onClicked: popup.answer(false)
                }
                // A message without a button text has no button: a tap outside closes it.
                BotaoDoDialogo {
                    objectName: "botaoSim"
                    visible: (!popup.request.raisedButton || popup.request.kind !== "result")
                             && popup.request.acceptText.length > 0
                    text: popup.request.acceptText
                    onClicked: popup.answer(true)
                }
                RaisedButton {
                    visible: popup.request.raisedButton && popup.request.kind === "result"
                    focusPolicy: Qt.TabFocus
                    text: popup.request.acceptText
                    onClicked: popup.answer(true)
                }
                Item { implicitWidth: 8 }
            }
        }
    }
}
