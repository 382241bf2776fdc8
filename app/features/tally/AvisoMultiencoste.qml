import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Tally

// The dialog of a multi-berth form, shown while the form holds one: a tap outside does not close it; "Ok"
// does, and a dialog without a button is closed by the form itself.
FocoNaTelaDialog {
    id: dialogo

    property FormularioMultiencoste formulario: null
    readonly property string botao: formulario ? formulario.botaoDialogo : ""

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 460, 460)
    title: formulario ? formulario.tituloDialogo : ""
    closePolicy: botao.length > 0 ? Popup.CloseOnEscape : Popup.NoAutoClose
    aceitaEnter: botao.length > 0
    onEnterPressionado: close()
    onClosed: {
        if (formulario)
            formulario.fecharDialogo()
    }

    Connections {
        target: dialogo.formulario
        function onDialogoChanged() {
            if (dialogo.formulario && dialogo.formulario.dialogoAberto)
                dialogo.open()
            else
                dialogo.close()
        }
    }

    contentItem: Label {
        text: dialogo.formulario ? dialogo.formulario.textoDialogo : ""
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    footer: RowLayout {
        visible: dialogo.botao.length > 0
        spacing: 8
        Item { Layout.fillWidth: true }
        Button {
            objectName: "botaoDialogo"
            focusPolicy: Qt.NoFocus
            flat: true
            text: dialogo.botao.length > 0 ? dialogo.botao : "Ok"
            onClicked: dialogo.close()
            Accessible.name: text
        }
        Item { implicitWidth: 8 }
    }
}
