import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The schedule shown in the closed field of the weighing ticket screen: its trip number in bold over the
// gate-in and gate-out times in grey.
Column {
    id: escolhido

    required property string titulo
    required property string subtitulo
    required property bool habilitado
    required property bool selecionado
    required property int index

    width: parent ? parent.width : implicitWidth
    spacing: 1

    Label {
        width: parent.width
        text: escolhido.titulo
        font.pixelSize: 15
        font.weight: Font.Bold
        elide: Text.ElideRight
    }

    Label {
        width: parent.width
        text: escolhido.subtitulo
        font.pixelSize: 12
        elide: Text.ElideRight
        color: escolhido.Material.hintTextColor
    }
}
