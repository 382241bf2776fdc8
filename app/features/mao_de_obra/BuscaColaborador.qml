pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik
import Dromik.MaoDeObra

// The R.E/CPF field with the last lookup's workers offered below it. Up and Down move the highlight, Enter
// takes the highlighted one; the lookup itself and its pause are the model's.
ColumnLayout {
    id: busca

    // The process's, unless a page hands another.
    property MaoDeObraModel modelo: MaoDeObraModel
    readonly property MaoDeObraBusca consulta: modelo.busca
    readonly property alias texto: campo.text

    function limpar() {
        campo.substituir(campo.editor, "")
    }

    function escolher(indice: int) {
        const re = busca.consulta.opcoes[indice]
        busca.consulta.escolherOpcao(indice)
        campo.substituir(campo.editor, re)
        lista.aberta = false
    }

    function escolherDestacada() {
        if (lista.visible && opcoes.count > 0)
            escolher(Math.max(0, opcoes.currentIndex))
    }

    spacing: 0

    Input {
        id: campo
        objectName: "reCpfCampo"
        Layout.fillWidth: true
        label: "R.E/CPF"
        onTextEdited: text => {
            lista.aberta = true
            busca.consulta.textoBuscaMudou(text)
        }
        // The editor leaves these keys to its parents.
        Keys.onDownPressed: opcoes.incrementCurrentIndex()
        Keys.onUpPressed: opcoes.decrementCurrentIndex()
        Keys.onReturnPressed: busca.escolherDestacada()
        Keys.onEnterPressed: busca.escolherDestacada()
    }

    Frame {
        id: lista
        objectName: "reCpfOpcoes"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(opcoes.contentHeight, 200) + topPadding + bottomPadding
        // Open from a keystroke until a choice; empty while there is nothing to offer.
        property bool aberta: false
        visible: aberta && opcoes.count > 0
        padding: 2

        ListView {
            id: opcoes
            anchors.fill: parent
            clip: true
            model: busca.consulta.opcoes
            currentIndex: 0
            highlightMoveDuration: 0

            delegate: ItemDelegate {
                required property string modelData
                required property int index

                width: ListView.view.width
                text: modelData
                highlighted: ListView.isCurrentItem
                onClicked: busca.escolher(index)
                Accessible.name: modelData
            }
        }
    }
}
