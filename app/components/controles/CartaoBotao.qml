import QtQuick
import QtQuick.Controls

// The base of a card that is one button as a whole (a menu card, a mode card): assistive technology reads it
// as a button named by its text, Tab reaches it and Enter or Space presses it, a tap on it leaves the keyboard
// focus where it was (the field a clerk scans into), and it is sized like a list row, 16 across and 8 down
// around what it shows.
AbstractButton {
    id: cartaoBotao

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 16
    verticalPadding: 8
    focusPolicy: Qt.TabFocus
    Accessible.name: text
    Keys.onReturnPressed: cartaoBotao.clicked()
    Keys.onEnterPressed: cartaoBotao.clicked()
}
