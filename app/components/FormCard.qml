import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// The raised card a feature screen's form sits on: white (dark grey in the dark theme), scrolling when the
// window is short. Its children are laid out in a column; `fundo` is the card's colour, for the strips
// behind the fields' floating labels.
Pane {
    id: card

    default property alias campos: coluna.data
    readonly property color fundo: Material.background

    padding: 0
    Material.elevation: 2
    Material.background: AppTheme.materialTheme === Material.Dark ? AppTheme.cardDark : "white"

    Flickable {
        id: rolagem
        anchors.fill: parent
        anchors.margins: 16
        contentHeight: coluna.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: coluna
            width: rolagem.width
            spacing: 14
        }
    }
}
