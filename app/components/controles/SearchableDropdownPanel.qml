pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// What the open SearchableDropdown shows, in its menu and in its dialog alike: the search box, the
// loading bar and the list, or the failure of its load. The list takes the taps itself, so screens'
// delegates only draw. Its scroll position goes to the controller and comes back when the entries of a new
// opening arrive; reaching the end asks for the next page.
FocusScope {
    id: painel

    property DropdownBusca controller
    property Component delegateEntrada
    property string label
    // Disabled entries drawn at 40 % in their usual colours, rather than in the hint colour.
    property bool inabilitadasEsmaecidas: false
    property bool comBusca: true
    // Only an open panel shows the entries: a closed one builds no delegates.
    property bool ativo: false

    function focar() {
        if (comBusca)
            busca.forceActiveFocus()
        else
            lista.forceActiveFocus()
    }

    function escolher(indice: int) {
        if (controller && indice >= 0)
            controller.escolherIndice(indice)
    }

    function talvezCarregarMais() {
        if (ativo && controller && controller.temMais && !controller.carregando && lista.count > 0 && lista.atYEnd)
            controller.carregarMais()
    }

    function restaurarRolagem() {
        if (!controller)
            return
        lista.forceLayout()
        lista.restaurando = true
        lista.contentY = Math.min(controller.posicaoRolagem, Math.max(0, lista.contentHeight - lista.height))
        lista.restaurando = false
        talvezCarregarMais()
    }

    implicitWidth: 320
    implicitHeight: coluna.implicitHeight

    ColumnLayout {
        id: coluna
        anchors.fill: parent
        spacing: 0

        Input {
            id: busca
            objectName: "buscaDropdown"
            recebeLeitura: true
            visible: painel.comBusca
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.topMargin: 4
            hint: L.t("Pesquisar", "Buscar", "Search")
            prefixIcon: "search"
            text: painel.controller ? painel.controller.busca : ""
            onTextEdited: (texto) => { if (painel.controller) painel.controller.busca = texto }
            // Down leaves the search for the list, where Enter chooses.
            Keys.onDownPressed: {
                lista.forceActiveFocus()
                if (lista.currentIndex < 0)
                    lista.currentIndex = 0
            }
        }

        ProgressBar {
            Layout.fillWidth: true
            Layout.topMargin: 8
            indeterminate: true
            Material.accent: AppTheme.accentText
            opacity: painel.controller && painel.controller.carregando ? 1 : 0
            Accessible.name: L.t("Carregando", "Cargando", "Loading")
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: Math.max(lista.contentHeight, vazio.visible ? 56 : 0,
                                             falha.visible ? falha.implicitHeight + 16 : 0) + 8
            Layout.minimumHeight: 56

            ListView {
                id: lista
                objectName: "listaDropdown"

                property bool restaurando: false

                anchors.fill: parent
                anchors.bottomMargin: 8
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                currentIndex: -1
                model: painel.ativo && painel.controller ? painel.controller.itens : null
                delegate: painel.delegateEntrada ? painel.delegateEntrada : entradaPadrao
                Accessible.role: Accessible.List
                Accessible.name: painel.label
                ScrollIndicator.vertical: ScrollIndicator {}

                onContentYChanged: {
                    if (!restaurando && painel.ativo && painel.controller && !painel.controller.carregando && count > 0)
                        painel.controller.posicaoRolagem = contentY
                }
                onAtYEndChanged: painel.talvezCarregarMais()
                Keys.onReturnPressed: painel.escolher(currentIndex)
                Keys.onEnterPressed: painel.escolher(currentIndex)

                // An exclusive grab: with only a passive one the press also reaches the handlers of the
                // page under the open menu, and the tap that chooses an entry would tap the field below
                // it as well. A drag still goes to the list, which takes the grab over to scroll.
                TapHandler {
                    gesturePolicy: TapHandler.ReleaseWithinBounds
                    onTapped: (ponto) => {
                        const local = lista.contentItem.mapFromItem(null, ponto.scenePosition)
                        painel.escolher(lista.indexAt(local.x, local.y))
                    }
                }
            }

            // More entries below the list's edge: a fade and a chevron say so (the scroll indicator shows only
            // while the list moves).
            Rectangle {
                objectName: "maisAbaixo"
                anchors.left: lista.left
                anchors.right: lista.right
                anchors.bottom: lista.bottom
                height: 28
                visible: lista.contentHeight > lista.height + 1 && !lista.atYEnd
                gradient: Gradient {
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 1; color: painel.Material.background }
                }
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    name: "expand_more"
                    size: 22
                    color: painel.Material.hintTextColor
                }
                Accessible.ignored: true
            }

            Label {
                id: vazio
                anchors.centerIn: parent
                visible: painel.ativo && painel.controller !== null && !painel.controller.carregando
                         && !painel.controller.falhou && lista.count === 0
                text: L.t("Nenhum item encontrado", "Ningún elemento encontrado", "No items found")
                color: painel.Material.hintTextColor
            }

            // A list that failed to load is no empty list: the clerk is told, and a retry (or the next
            // opening) loads it again.
            FalhaCarregar {
                id: falha
                objectName: "falhaDropdown"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: 16
                anchors.rightMargin: 8
                visible: painel.ativo && painel.controller !== null && painel.controller.falhou
                onTentar: {
                    if (painel.controller)
                        painel.controller.abrir()
                }
            }
        }
    }

    // The default entry: a title over a subtitle (which may hold line breaks). The current choice is a
    // white card outlined in the primary colour, with dark texts in the dark theme too, so that they stay
    // readable on the white.
    component EntradaPadrao: Item {
        id: entrada

        required property string titulo
        required property string subtitulo
        required property bool habilitado
        required property bool selecionado
        required property int index

        readonly property bool realcada: hover.hovered
                                         || (entrada.ListView.isCurrentItem && entrada.ListView.view.activeFocus)

        readonly property bool esmaecida: !habilitado && painel.inabilitadasEsmaecidas
        readonly property color corTitulo: !habilitado && !esmaecida ? Material.hintTextColor
                                           : selecionado ? Qt.rgba(0, 0, 0, 0.87) : Material.foreground
        readonly property color corSubtitulo: !habilitado && !esmaecida ? Material.hintTextColor
                                              : selecionado ? Qt.rgba(0, 0, 0, 0.6) : Material.secondaryTextColor

        width: ListView.view ? ListView.view.width : implicitWidth
        implicitWidth: 280
        implicitHeight: textos.implicitHeight + 24
        opacity: esmaecida ? 0.4 : 1
        // Off as it shows: assistive technology reads an entry that cannot be chosen as disabled.
        enabled: habilitado
        Accessible.role: Accessible.ListItem
        Accessible.name: titulo
        Accessible.description: subtitulo
        Accessible.selected: selecionado
        Accessible.focusable: true

        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            anchors.topMargin: 2
            anchors.bottomMargin: 2
            radius: 5
            color: entrada.selecionado ? "white" : entrada.realcada && entrada.habilitado ? entrada.Material.rippleColor
                                                                                         : "transparent"
            border.width: entrada.selecionado ? 1 : 0
            border.color: AppTheme.color
        }

        HoverHandler {
            id: hover
            enabled: entrada.habilitado
            cursorShape: Qt.PointingHandCursor
        }

        Column {
            id: textos
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Label {
                width: parent.width
                text: entrada.titulo
                font.pixelSize: 15
                font.weight: entrada.selecionado ? Font.Medium : Font.Normal
                wrapMode: Text.Wrap
                color: entrada.corTitulo
            }

            Label {
                width: parent.width
                visible: entrada.subtitulo.length > 0
                text: entrada.subtitulo
                font.pixelSize: 13
                wrapMode: Text.Wrap
                color: entrada.corSubtitulo
            }
        }
    }

    Component {
        id: entradaPadrao
        EntradaPadrao {}
    }

    Connections {
        target: painel.controller
        function onRecarregada() { painel.restaurarRolagem() }
        function onCarregandoChanged() { painel.talvezCarregarMais() }
    }
}
