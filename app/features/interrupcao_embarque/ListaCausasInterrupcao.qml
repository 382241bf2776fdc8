pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.InterrupcaoEmbarque

// The cause search and, while `mostrarLista`, the grouped causes under it: a header per group (the causes
// without one last, under "Sem grupo"), the chosen cause highlighted. The field follows `busca` when the
// owner changes it (a cleared form) and reports what the clerk types.
ColumnLayout {
    id: lista

    property ItensCausas itens
    property string busca
    property bool mostrarLista: false
    property bool semResultados: false

    signal causaEscolhida(int linha)
    signal buscaAlterada(string texto)

    spacing: 6

    Input {
        objectName: "buscaCausa"
        recebeLeitura: true
        Layout.fillWidth: true
        label: L.t("Interrupção", "Interrupción", "Interruption")
        hint: L.t("Buscar", "Buscar", "Search")
        prefixIcon: "search"
        text: lista.busca
        onTextEdited: texto => lista.buscaAlterada(texto)
    }

    Label {
        Layout.fillWidth: true
        Layout.leftMargin: 8
        visible: lista.mostrarLista && lista.semResultados
        text: L.t("Sem resultados", "Sin resultados", "No results")
        color: Material.hintTextColor
    }

    ListView {
        id: causas

        objectName: "listaCausas"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(contentHeight, 260)
        visible: lista.mostrarLista && !lista.semResultados
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: lista.itens
        ScrollBar.vertical: ScrollBar {}

        delegate: Item {
            id: linha

            required property int index
            required property bool cabecalho
            required property bool semGrupo
            required property string texto
            required property bool selecionada

            width: ListView.view.width
            height: cabecalho ? cabecalhoGrupo.implicitHeight : 36

            Label {
                id: cabecalhoGrupo

                visible: linha.cabecalho
                topPadding: 10
                bottomPadding: 2
                leftPadding: 12
                text: (linha.semGrupo ? L.t("Sem grupo", "Sin grupo", "No group") : linha.texto).toUpperCase()
                font.pixelSize: 12
                font.bold: true
                color: AppTheme.accentText
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            ItemDelegate {
                id: causa
                objectName: "causa"
                anchors.fill: parent
                visible: !linha.cabecalho
                leftPadding: 20
                text: linha.texto
                highlighted: linha.selecionada
                // Tab reaches each cause and Enter or Space chooses it; a tap leaves the keyboard where it was.
                focusPolicy: Qt.TabFocus
                Keys.onReturnPressed: causa.clicked()
                Keys.onEnterPressed: causa.clicked()
                onClicked: lista.causaEscolhida(linha.index)
                Accessible.name: text
                Accessible.selected: linha.selecionada
            }
        }
    }
}
