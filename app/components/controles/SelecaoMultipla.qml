pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// A field the clerk ticks several items into, over a ListaMultipla that the screen's model owns: closed, an
// outlined field with the chosen items' texts (the label alone while none); a tap opens a dialog with a
// search box and a tick per item, and OK replaces the choice with the ticked ones.
FocusScope {
    id: selecao

    property ListaMultipla lista
    property string label
    property string icone
    // The chosen items' text wraps onto this many lines, and the field grows up to alturaMaxima for them.
    property int linhas: 1
    property real alturaMaxima: 48
    readonly property bool aberta: dialogo.visible
    // Held while the screen's send is out (Envio): the list closes and does not open.
    readonly property bool retido: Envio.retido

    onRetidoChanged: if (retido) dialogo.close()

    function abrir() {
        if (!enabled || retido || !lista)
            return
        lista.editar()
        busca.text = ""
        dialogo.open()
    }

    implicitWidth: 280
    implicitHeight: Math.max(48, Math.min(alturaMaxima, escolhidos.implicitHeight + 16)) + moldura.topo
    activeFocusOnTab: true
    Accessible.role: Accessible.ComboBox
    Accessible.name: label
    Accessible.description: lista ? lista.textoEscolhido : ""
    Accessible.onPressAction: abrir()
    Keys.onSpacePressed: abrir()
    Keys.onReturnPressed: abrir()
    Keys.onEnterPressed: abrir()

    OutlinedFrame {
        id: moldura
        anchors.fill: parent
        label: selecao.lista && selecao.lista.textoEscolhido.length > 0 ? selecao.label : ""
        destacado: selecao.activeFocus || selecao.aberta
    }

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: moldura.topo
        anchors.leftMargin: 12
        anchors.rightMargin: 8
        spacing: 8

        Icon {
            visible: selecao.icone.length > 0
            name: selecao.icone
            color: selecao.enabled ? AppTheme.accentText : selecao.Material.hintTextColor
        }

        Label {
            id: escolhidos
            objectName: "escolhidos"
            Layout.fillWidth: true
            maximumLineCount: selecao.linhas
            wrapMode: selecao.linhas > 1 ? Text.Wrap : Text.NoWrap
            readonly property bool vazio: !selecao.lista || selecao.lista.textoEscolhido.length === 0
            text: vazio ? selecao.label : selecao.lista.textoEscolhido
            font.pixelSize: 15
            elide: Text.ElideRight
            color: vazio || !selecao.enabled || selecao.retido ? selecao.Material.hintTextColor : selecao.Material.foreground
        }

        Icon {
            name: selecao.aberta ? "arrow_drop_up" : "arrow_drop_down"
            color: selecao.enabled ? AppTheme.accentText : selecao.Material.hintTextColor
        }
    }

    TapHandler {
        onTapped: {
            selecao.forceActiveFocus()
            selecao.abrir()
        }
    }

    Dialog {
        id: dialogo

        property bool focoAoFechar: false
        readonly property real larguraJanela: parent ? parent.width : 500
        readonly property real alturaJanela: parent ? parent.height : 600

        objectName: "dialogoSelecaoMultipla"
        parent: selecao.Overlay.overlay
        anchors.centerIn: parent
        modal: true
        width: Math.min(460, larguraJanela - 32)
        height: Math.min(560, alturaJanela - 32)
        title: selecao.label
        closePolicy: Popup.CloseOnEscape
        onOpened: busca.editor.forceActiveFocus()
        onAccepted: {
            if (selecao.lista)
                selecao.lista.confirmar()
            // The keyboard goes at once to the screen's unit field, never left in the search box while the
            // dialog fades out (a scan's keys would reach it); with none, to this field, where a scan is refused
            // aloud. A field the choice turns on gets it once the dialog has closed.
            if (CampoDeLeitura.focarPerto(selecao))
                return
            selecao.forceActiveFocus()
            focoAoFechar = visible
        }
        onClosed: {
            if (focoAoFechar) {
                focoAoFechar = false
                // Unless the clerk has taken the keyboard elsewhere meanwhile.
                if (selecao.activeFocus)
                    CampoDeLeitura.focarPerto(selecao)
            }
        }

        contentItem: ColumnLayout {
            spacing: 8

            Input {
                id: busca
                objectName: "buscaSelecaoMultipla"
                recebeLeitura: true
                Layout.fillWidth: true
                hint: L.t("Pesquisar", "Buscar", "Search")
                prefixIcon: "search"
            }

            ListView {
                id: itens
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: selecao.lista ? selecao.lista.textos : []
                ScrollBar.vertical: ScrollBar {}

                delegate: CheckDelegate {
                    id: item

                    required property string modelData
                    required property int index
                    readonly property bool mostrado: selecao.lista !== null
                                                     && selecao.lista.corresponde(index, busca.text)

                    width: ListView.view ? ListView.view.width : implicitWidth
                    height: mostrado ? implicitHeight : 0
                    visible: mostrado
                    text: modelData
                    checked: selecao.lista !== null && (selecao.lista.marcados[index] ?? false)
                    onClicked: {
                        selecao.lista.alternar(index)
                        // The tick wrote over the binding: the draft says what is ticked.
                        checked = Qt.binding(() => selecao.lista !== null && (selecao.lista.marcados[item.index] ?? false))
                    }
                    Accessible.name: modelData
                }
            }
        }

        footer: Item {
            implicitHeight: botoes.implicitHeight + 8

            Row {
                id: botoes
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                Button {
                    objectName: "cancelarSelecaoMultipla"
                    flat: true
                    text: L.t("Cancelar", "Cancelar", "Cancel")
                    Material.foreground: AppTheme.accentText
                    onClicked: dialogo.reject()
                    Accessible.name: text
                }

                Button {
                    objectName: "confirmarSelecaoMultipla"
                    flat: true
                    text: "OK"
                    Material.foreground: AppTheme.accentText
                    onClicked: dialogo.accept()
                    Accessible.name: text
                }
            }
        }
    }
}
