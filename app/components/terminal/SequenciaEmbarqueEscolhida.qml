pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik

// The chosen sequence inside its field, with the colours of its list (SequenciaEmbarqueDelegate). A screen
// whose entries carry the chosen form in their extras ("tituloEscolhido", "subtituloEscolhido") shows that.
Column {
    id: escolhida

    // The list's roles; the screens mark them required where they use this as a delegate.
    property string titulo
    property string subtitulo
    property bool habilitado: true
    property bool selecionado
    property bool destacada
    property int index
    property var extras: ({})
    readonly property string tituloMostrado: extras.tituloEscolhido ?? titulo

    width: parent ? parent.width : implicitWidth
    spacing: 1

    Label {
        width: parent.width
        text: escolhida.tituloMostrado
        font.pixelSize: 15
        font.bold: true
        // In a half-width field the shipment goes to a second line rather than behind an ellipsis.
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: escolhida.destacada && escolhida.Material.theme === Material.Dark ? ScreenColors.sequenceHighlightedDark
             : escolhida.destacada ? ScreenColors.sequenceHighlighted
             : escolhida.tituloMostrado.startsWith("Normal") ? ScreenColors.sequenceNormal : ScreenColors.sequenceOther
    }

    Label {
        width: parent.width
        text: escolhida.extras.subtituloEscolhido ?? escolhida.subtitulo
        font.pixelSize: 12
        elide: Text.ElideRight
        color: escolhida.Material.secondaryTextColor
    }
}
