pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// The dialog of one request of the UI port, opened by DialogHost: the request's text and the buttons its kind
// asks for.
FocoNaTelaDialog {
    id: popup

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

    // Given by the host at creation, which opens the dialog.
    required property DialogRequest request
    // The window's overlay, known from the start: the popup's own parent is not, and a width that changes
    // while the height is first worked out makes a binding loop.
    required property Item sobreposicao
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
    // A boxed text sits in a box three tenths of the window wide and a tenth high, grown where the
    // window is too small for what it holds (a list, a warning at its end, its buttons): the clerk's
    // narrow window never hides a line or a button of a question.
    width: request.boxed ? Math.min(popup.sobreposicao.width - 48,
                                    Math.max(popup.sobreposicao.width * 0.3, 280, rodape.implicitWidth))
                               + leftPadding + rightPadding
                         : Math.min(popup.sobreposicao.width - 48, 460)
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
        // A Tab during the opening has moved the keyboard on to the other answer already: it stays there.
        if (botaoSim.activeFocus)
            return
        botaoNao.forceActiveFocus(Qt.TabFocusReason)
        botaoNao.focusReason = Qt.TabFocusReason
    }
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
                        ? Math.max(popup.sobreposicao.height * 0.1, Math.min(message.implicitHeight, 360))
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
            id: botaoSim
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
