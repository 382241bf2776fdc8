pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Despacho

// The truck number: up to 30 characters, typed in capitals, with the day's trucks whose number holds the text
// suggested under it (arrows move the highlight, Enter or a tap takes one, Escape closes them). Shows `valor` whenever it differs
// from the text, trimmed: emptied after a dispatch, or as the model stored it.
ColumnLayout {
    id: raiz

    property string valor
    property list<string> caminhoes

    signal aoMudar(string texto)

    // The clerk took a suggestion: none shown until the next edit.
    property bool escolhida: false
    property int destaque: 0
    readonly property bool mostrandoSugestoes: campo.editor.activeFocus && !escolhida
                                               && sugestoes.sugestoes.length > 0

    function sincronizar() {
        if (campo.text.trim() !== valor)
            campo.text = valor
    }

    function escolher(numero: string) {
        escolhida = true
        campo.text = numero.toUpperCase()
        raiz.aoMudar(campo.text)
        // The next scan goes to the screen's unit field. Without one it must not type onto the number: the
        // keyboard leaves the field, and a scan is refused aloud.
        if (!CampoDeLeitura.focarPerto(raiz))
            raiz.forceActiveFocus()
    }

    spacing: 2
    onValorChanged: sincronizar()
    Component.onCompleted: sincronizar()

    SugestoesCaminhao {
        id: sugestoes
        caminhoes: raiz.caminhoes
        texto: campo.text
        onChanged: raiz.destaque = 0
    }

    Input {
        id: campo
        objectName: "numeroCaminhao"
        Layout.fillWidth: true
        label: L.t("N° caminhão", "N° camión", "Truck No.")
        uppercase: true
        maximumLength: 30
        onTextEdited: texto => {
            const editor = campo.editor as TextField
            const maiusculas = texto.toUpperCase()
            if (maiusculas !== texto) {
                // The same length keeps the caret and the selection; a longer capital puts the caret at the end.
                const mesmoTamanho = maiusculas.length === texto.length
                const inicio = editor.selectionStart
                const fim = editor.selectionEnd
                const cursor = editor.cursorPosition
                campo.substituir(editor, maiusculas)
                if (!mesmoTamanho)
                    editor.cursorPosition = maiusculas.length
                else if (inicio !== fim)
                    editor.select(inicio, fim)
                else
                    editor.cursorPosition = cursor
            }
            raiz.escolhida = false
            raiz.aoMudar(maiusculas)
        }
        Keys.onDownPressed: event => {
            event.accepted = raiz.mostrandoSugestoes
            if (event.accepted)
                raiz.destaque = Math.min(raiz.destaque + 1, sugestoes.sugestoes.length - 1)
        }
        Keys.onUpPressed: event => {
            event.accepted = raiz.mostrandoSugestoes
            if (event.accepted)
                raiz.destaque = Math.max(raiz.destaque - 1, 0)
        }
        Keys.onReturnPressed: event => {
            event.accepted = raiz.mostrandoSugestoes
            if (event.accepted)
                raiz.escolher(sugestoes.sugestoes[raiz.destaque])
        }
        Keys.onEnterPressed: event => {
            event.accepted = raiz.mostrandoSugestoes
            if (event.accepted)
                raiz.escolher(sugestoes.sugestoes[raiz.destaque])
        }
        // Escape closes the suggestions first (until the next edit); with none shown it is the page's.
        Keys.onEscapePressed: event => {
            event.accepted = raiz.mostrandoSugestoes
            if (event.accepted)
                raiz.escolhida = true
        }
    }

    Label {
        objectName: "contadorCaminhao"
        Layout.alignment: Qt.AlignRight
        text: campo.text.length + "/30"
        font.pixelSize: 12
        color: raiz.Material.hintTextColor
        Accessible.ignored: true
    }

    // Under the field, aligned to its left edge: the form makes room for the suggestions while they show, so
    // that all of them can be seen at the card's foot.
    Item {
        id: area
        Layout.fillWidth: true
        implicitHeight: raiz.mostrandoSugestoes ? painel.height : 0
        z: 10

        Pane {
            id: painel
            objectName: "sugestoesCaminhao"
            visible: raiz.mostrandoSugestoes
            width: Math.min(parent.width, 320)
            height: Math.min(200, lista.contentHeight + topPadding + bottomPadding)
            padding: 0
            topPadding: 4
            bottomPadding: 4
            Material.elevation: 4

            ListView {
                id: lista
                anchors.fill: parent
                clip: true
                model: sugestoes.sugestoes
                currentIndex: raiz.destaque
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                delegate: ItemDelegate {
                    required property string modelData
                    required property int index
                    width: ListView.view ? ListView.view.width : implicitWidth
                    text: modelData
                    highlighted: index === raiz.destaque
                    focusPolicy: Qt.NoFocus
                    onClicked: raiz.escolher(modelData)
                    Accessible.name: text
                }
            }
        }
    }
}
