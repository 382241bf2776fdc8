import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// The raised card a feature screen's form sits on: white (dark grey in the dark theme), scrolling when the
// window is short. Its children are laid out in a column; its colour reaches the strips behind the fields'
// floating labels as their Material.background. The fields in `rodape` follow the column outside the
// scrolling: right under it while it fits, at the card's foot once it scrolls, so they are in view however
// short the window (a reading screen's unit field).
Pane {
    id: card

    default property alias campos: coluna.data
    property alias rodape: colunaRodape.data
    readonly property real alturaRodape: rodape.length > 0 ? colunaRodape.implicitHeight + 14 : 0

    // The height the form shows without scrolling: a body can size a list to it so that what follows the list
    // stays in view.
    readonly property real alturaVisivel: rolagem.height

    // One of the form's items kept in view while it is set: whenever the layout moves or grows it (a refusal
    // shown above a button), the form scrolls to show it whole.
    property Item manterVisivel: null

    // Scrolls the form, if it has to, so that `item`, one of its fields, shows whole.
    function mostrar(item: Item) {
        if (!item)
            return
        const topo = item.mapToItem(coluna, 0, 0).y
        const fundo = topo + item.height
        const maximo = Math.max(0, rolagem.contentHeight - rolagem.height)
        if (fundo > rolagem.contentY + rolagem.height)
            rolagem.contentY = Math.min(maximo, fundo - rolagem.height)
        if (topo < rolagem.contentY)
            rolagem.contentY = Math.max(0, topo)
    }

    onManterVisivelChanged: mostrar(manterVisivel)

    Connections {
        target: card.manterVisivel
        function onYChanged() { card.mostrar(card.manterVisivel) }
        function onHeightChanged() { card.mostrar(card.manterVisivel) }
    }

    padding: 0
    Material.elevation: 2
    Material.background: AppTheme.materialTheme === Material.Dark ? AppTheme.cardDark : "white"

    // Across the whole card, margins included, with the fields inset by the margin: the wheel scrolls the form
    // over the scroll bar in the margin as it does over the fields.
    Flickable {
        id: rolagem

        readonly property real margem: 16

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: margem
        height: card.rodape.length > 0 ? Math.min(coluna.implicitHeight, parent.height - 32 - card.alturaRodape)
                                       : parent.height - 32
        contentHeight: coluna.implicitHeight
        onContentHeightChanged: card.mostrar(card.manterVisivel)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // In the card's right margin, beside the fields: never drawn over a field's edge or a button.
        ScrollBar.vertical: ScrollBar {
            parent: card
            x: card.width - rolagem.margem + (rolagem.margem - width) / 2
            y: rolagem.y
            height: rolagem.height
        }

        ColumnLayout {
            id: coluna
            x: rolagem.margem
            width: rolagem.width - 2 * rolagem.margem
            spacing: 14
        }
    }

    ColumnLayout {
        id: colunaRodape
        anchors.top: rolagem.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 14
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 14
    }
}
