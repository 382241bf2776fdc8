import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// A unit read of a lot other than the line's: "Ler mesmo assim" answers true and keeps it, "Descartar" false.
// A tap outside does not close it; the unit field beneath keeps the keyboard.
FocoNaTelaDialog {
    id: dialogo

    objectName: "dialogoUnitDeOutroLote"

    property DialogRequest request: null
    property string codigo
    property string lote

    function responder(valor: bool) {
        if (request)
            request.finishWith(valor)
        close()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 48, 480) : 400
    closePolicy: Popup.CloseOnEscape
    title: L.t("Fora da sequência", "Fuera de la secuencia", "Out of sequence")
    Material.theme: Material.Light
    Material.accent: AppTheme.color

    contentItem: Label {
        objectName: "textoUnitDeOutroLote"
        text: L.t("A unit " + dialogo.codigo + " é do lote " + dialogo.lote + ", fora da sequência.",
                  "La unit " + dialogo.codigo + " es del lote " + dialogo.lote + ", fuera de la secuencia.",
                  "Unit " + dialogo.codigo + " is from batch " + dialogo.lote + ", out of sequence.")
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        Button {
            objectName: "descartarUnit"
            flat: true
            focusPolicy: Qt.NoFocus
            text: L.t("Descartar", "Descartar", "Discard")
            Material.foreground: AppTheme.color
            onClicked: dialogo.responder(false)
            Accessible.name: text
        }
        RaisedButton {
            objectName: "lerMesmoAssim"
            focusPolicy: Qt.NoFocus
            text: L.t("Ler mesmo assim", "Leer igual", "Read anyway")
            onClicked: dialogo.responder(true)
            Accessible.name: text
        }
        Item { implicitWidth: 16; implicitHeight: 52 }
    }
}
