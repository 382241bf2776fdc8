pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik

// The chosen sequence inside its field, with the colours of its list (SequenciaEmbarqueDelegate).
Column {
    id: escolhida

    // The list's roles; the screens mark them required where they use this as a delegate.
    property string titulo
    property string subtitulo
    property bool habilitado: true
    property bool selecionado
    property bool destacada
    property int index

    width: parent ? parent.width : implicitWidth
    spacing: 1

    Label {
        width: parent.width
        text: escolhida.titulo
        font.pixelSize: 15
        font.bold: true
        elide: Text.ElideRight
        color: escolhida.destacada && escolhida.Material.theme === Material.Dark ? ScreenColors.sequenceHighlightedDark
             : escolhida.destacada ? ScreenColors.sequenceHighlighted
             : escolhida.titulo.startsWith("Normal") ? ScreenColors.sequenceNormal : ScreenColors.sequenceOther
    }

    Label {
        width: parent.width
        text: escolhida.subtitulo
        font.pixelSize: 12
        elide: Text.ElideRight
        color: escolhida.Material.secondaryTextColor
    }
}
