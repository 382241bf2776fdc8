pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Dromik

// A plain drop-down list in the kit's outlined frame, over a ListaSimples that the screen's model owns:
// the chosen item's text inside (blank while none), a tap opens the items, a pick goes to the model.
FocusScope {
    id: selecao

    property ListaSimples lista
    property string label
    // Held while the screen's send is out (Envio): the list closes and does not open.
    readonly property bool retido: Envio.retido
    readonly property bool aberto: caixa.popup.visible

    onRetidoChanged: if (retido) caixa.popup.close()

    implicitWidth: 280
    implicitHeight: 48 + moldura.topo
    activeFocusOnTab: true

    OutlinedFrame {
        id: moldura
        anchors.fill: parent
        label: selecao.label
        destacado: caixa.activeFocus || caixa.popup.visible
    }

    ComboBox {
        id: caixa

        property bool focoAoFechar: false

        anchors.fill: parent
        anchors.topMargin: moldura.topo
        focus: true
        flat: true
        enabled: !selecao.retido
        model: selecao.lista ? selecao.lista.textos : []
        currentIndex: selecao.lista ? selecao.lista.indiceEscolhido : -1
        displayText: selecao.lista ? selecao.lista.textoEscolhido : ""
        onActivated: indice => {
            if (selecao.lista)
                selecao.lista.escolher(indice)
            // The pick wrote over the binding: the model says what is chosen.
            currentIndex = Qt.binding(() => selecao.lista ? selecao.lista.indiceEscolhido : -1)
            // A pick in the open list sends the keyboard at once to the screen's unit field, never leaving it
            // in the list while it fades out (a scan's keys would reach it); a field the pick turns on gets it
            // once the list has closed. Arrows on the closed box keep it here.
            if (!popup.visible)
                return
            if (!CampoDeLeitura.focarPerto(selecao))
                focoAoFechar = true
        }
        Accessible.name: selecao.label

        delegate: MenuItem {
            required property string modelData
            required property int index

            width: ListView.view ? ListView.view.width : implicitWidth
            text: modelData
            highlighted: caixa.highlightedIndex === index
            Accessible.name: text
        }

        Connections {
            target: caixa.popup
            function onClosed() {
                if (caixa.focoAoFechar) {
                    caixa.focoAoFechar = false
                    // Unless the clerk has taken the keyboard elsewhere meanwhile.
                    if (selecao.activeFocus)
                        CampoDeLeitura.focarPerto(selecao)
                }
            }
        }
    }
}
