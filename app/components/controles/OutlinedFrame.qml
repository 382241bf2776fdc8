import QtQuick
import QtQuick.Controls.Material
import Dromik

// The outline every kit field draws: corners of radius 5, the flavor colour while `destacado` (focused or
// open), grey while disabled, and the label floating across its top edge. The label's strip takes the
// nearest Material.background, which Qt hands down the item tree: a card or a page that paints a surface
// of its own sets it once, and no field has to say what is behind it.
Item {
    id: moldura

    property string label
    property bool destacado: false
    // A field whose label stands apart (above it) keeps its outline up to its top.
    property bool rotuloAcima: false
    // Where the outline starts: the label sits across it.
    readonly property real topo: rotuloAcima ? 0 : rotulo.height / 2

    Rectangle {
        id: contorno
        anchors.fill: parent
        anchors.topMargin: moldura.topo
        radius: AppTheme.light.fieldRadius
        color: "transparent"
        border.width: moldura.destacado ? 2 : 1
        border.color: !moldura.enabled ? Qt.rgba(0.5, 0.5, 0.5, 0.4)
                    : moldura.destacado ? AppTheme.accentText
                    : (moldura.Material.theme === Material.Dark ? Qt.rgba(1, 1, 1, 0.38) : Qt.rgba(0, 0, 0, 0.38))
    }

    Rectangle {
        objectName: "faixaRotulo"
        x: 8
        width: rotulo.width + 8
        height: rotulo.height
        color: moldura.Material.backgroundColor
        visible: moldura.label.length > 0 && !moldura.rotuloAcima
        Text {
            id: rotulo
            x: 4
            text: moldura.label
            color: moldura.enabled ? AppTheme.accentText : Qt.rgba(0.5, 0.5, 0.5, 0.8)
            font.pixelSize: 12
        }
    }
}
