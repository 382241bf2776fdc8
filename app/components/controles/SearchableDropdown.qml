pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik

// The searchable drop-down field the feature screens pick server records from, over a DropdownBusca
// that the screen's model owns. Closed, it is an outlined field like Input, with the list's name as its
// floating label and the chosen value inside ("no item selected" for the empty record, nothing before
// any choice). A tap opens the list as a menu below the field or, with `formaDialogo`, as a dialog;
// each opening loads the entries anew, and a tap on an enabled entry chooses it and closes the list.
//
// Screens may draw entries and the chosen value themselves: `delegateEntrada` and `delegateEscolhido`
// are Components whose root declares the required properties
//     required property string titulo
//     required property string subtitulo
//     required property bool habilitado
//     required property bool selecionado
//     required property int index
// and takes its width from its parent (`width: parent ? parent.width : 0`). The list takes the taps, so
// an entry delegate holds no buttons or mouse areas of its own.
FocusScope {
    id: root

    property DropdownBusca controller
    property string label
    property bool formaDialogo: false
    // Off: the open list has no search box (a short list the screen already holds).
    property bool comBusca: true
    property Component delegateEntrada
    property Component delegateEscolhido
    // Shown in the hint colour while nothing is chosen (or the empty record is), in place of "no item
    // selected"; empty: the field stays blank until the first choice.
    property string placeholder
    // Disabled entries drawn at 40 % in their usual colours, rather than in the hint colour.
    property bool inabilitadasEsmaecidas: false
    readonly property bool aberto: (menu !== null && menu.visible) || (dialogo !== null && dialogo.visible)
    // Held while the screen's send is out (Envio): the list closes and does not open.
    readonly property bool retido: Envio.retido
    readonly property bool semEscolha: controller !== null && (!controller.temEscolha || controller.escolhaVazia)
    // What the field shows for the empty record.
    property string textoNenhum: L.t("Nenhum item selecionado", "Ningún elemento seleccionado",
                                     "No item selected")

    // The list is made at the field's first opening and then kept: most fields of a screen are never
    // opened, and a list costs more to build than the rest of the field.
    property Popup menu: null
    property Dialog dialogo: null

    function abrir() {
        if (!enabled || retido || !controller)
            return
        if (formaDialogo) {
            if (!dialogo)
                dialogo = fabricaDialogo.createObject(root) as Dialog
            dialogo.open()
        } else {
            if (!menu)
                menu = fabricaMenu.createObject(root) as Popup
            menu.open()
        }
    }

    function fechar() {
        if (menu)
            menu.close()
        if (dialogo)
            dialogo.close()
    }

    // After a choice the keyboard goes at once to the screen's unit field, so that a scan right after it is
    // read; with none, to this field, where a scan is refused aloud. Never left in the closing list, whose search
    // box would take a scan's keys while it fades out. Moved before the list closes, the keyboard is not the
    // list's to give back.
    function devolverFoco() {
        if (CampoDeLeitura.focarPerto(root))
            return
        root.forceActiveFocus()
        // A unit field the choice turns on while the list fades out still gets it once the list has closed.
        interno.focoAoFechar = aberto
    }

    function fechado() {
        if (controller)
            controller.fechar()
        if (interno.focoAoFechar) {
            interno.focoAoFechar = false
            // Unless the clerk has taken the keyboard elsewhere meanwhile.
            if (root.activeFocus)
                CampoDeLeitura.focarPerto(root)
        }
    }

    QtObject {
        id: interno
        property bool focoAoFechar: false
        // The chosen value as drawn, while one is.
        property Item itemEscolhido: null
    }

    onRetidoChanged: if (retido) fechar()

    implicitWidth: 280
    implicitHeight: Math.max(48, valor.implicitHeight + 24) + moldura.topo
    activeFocusOnTab: true
    Accessible.role: Accessible.ComboBox
    Accessible.name: label
    // What the field shows: the chosen title and, under it, its subtitle; and what a screen's own chosen value
    // says it shows besides (its Accessible.description: a badge, a lock), read with it.
    Accessible.description: {
        const escolhido = !controller ? ""
                        : semEscolha && placeholder.length > 0 ? placeholder
                        : controller.escolhaVazia ? textoNenhum
                        : controller.subtituloEscolhido.length > 0
                          ? controller.tituloEscolhido + ", " + controller.subtituloEscolhido
                          : controller.tituloEscolhido
        const alem = delegateEscolhido && interno.itemEscolhido ? interno.itemEscolhido.Accessible.description : ""
        return alem.length > 0 && escolhido.length > 0 ? escolhido + ", " + alem : escolhido + alem
    }
    Accessible.onPressAction: abrir()
    Keys.onSpacePressed: abrir()
    Keys.onReturnPressed: abrir()
    Keys.onEnterPressed: abrir()
    Keys.onDownPressed: abrir()

    OutlinedFrame {
        id: moldura
        anchors.fill: parent
        label: root.label
        destacado: root.activeFocus || root.aberto
    }

    Item {
        id: valor
        anchors.left: parent.left
        anchors.right: seta.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: moldura.topo / 2
        anchors.leftMargin: AppTheme.light.fieldHorizontalPadding + 4
        anchors.rightMargin: 4
        implicitHeight: Math.max(escolhido.implicitHeight, nenhum.implicitHeight)
        height: implicitHeight
        opacity: root.retido ? 0.5 : 1

        Column {
            id: escolhido
            width: parent.width

            Repeater {
                model: root.controller ? root.controller.escolha : null
                delegate: root.delegateEscolhido ? root.delegateEscolhido : escolhidoPadrao
                onItemAdded: (indice, item) => interno.itemEscolhido = item
                onItemRemoved: (indice, item) => {
                    if (interno.itemEscolhido === item)
                        interno.itemEscolhido = null
                }
            }
        }

        Label {
            id: nenhum
            objectName: "nenhumItem"
            width: parent.width
            visible: root.placeholder.length > 0 ? root.semEscolha
                                                 : root.controller !== null && root.controller.escolhaVazia
            text: root.placeholder.length > 0 ? root.placeholder : root.textoNenhum
            font.pixelSize: 15
            elide: Text.ElideRight
            color: root.Material.hintTextColor
        }
    }

    Icon {
        id: seta
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: moldura.topo / 2
        name: root.aberto ? "arrow_drop_up" : "arrow_drop_down"
        color: root.enabled && !root.retido ? AppTheme.accentText : root.Material.hintTextColor
    }

    TapHandler {
        onTapped: {
            root.forceActiveFocus()
            root.abrir()
        }
    }

    // The default chosen value: a title over a subtitle.
    component EscolhidoPadrao: Column {
        id: valorEscolhido

        required property string titulo
        required property string subtitulo
        required property bool habilitado
        required property bool selecionado
        required property int index

        width: parent ? parent.width : implicitWidth
        spacing: 1

        Label {
            width: parent.width
            text: valorEscolhido.titulo
            font.pixelSize: 15
            elide: Text.ElideRight
            color: valorEscolhido.enabled ? valorEscolhido.Material.foreground : valorEscolhido.Material.hintTextColor
        }

        Label {
            width: parent.width
            visible: valorEscolhido.subtitulo.length > 0
            text: valorEscolhido.subtitulo
            font.pixelSize: 12
            elide: Text.ElideRight
            color: valorEscolhido.enabled ? valorEscolhido.Material.secondaryTextColor : valorEscolhido.Material.hintTextColor
        }
    }

    Component {
        id: escolhidoPadrao
        EscolhidoPadrao {}
    }

    Component {
        id: fabricaMenu

        Popup {
            id: menuLista

            property bool ativo: false

            parent: root
            y: root.height + 2
            width: root.width
            height: Math.min(350, implicitHeight)
            margins: 8
            padding: 0
            topPadding: 8
            bottomPadding: 0
            Material.elevation: 8
            Material.background: root.Material.dialogColor
            onAboutToShow: {
                ativo = true
                root.controller.abrir()
            }
            onOpened: (contentItem as SearchableDropdownPanel).focar()
            onClosed: {
                ativo = false
                root.fechado()
            }

            contentItem: SearchableDropdownPanel {
                controller: root.controller
                delegateEntrada: root.delegateEntrada
                inabilitadasEsmaecidas: root.inabilitadasEsmaecidas
                label: root.label
                comBusca: root.comBusca
                ativo: menuLista.ativo
            }
        }
    }

    Component {
        id: fabricaDialogo

        Dialog {
            id: dialogoLista

            property bool ativo: false
            readonly property real larguraJanela: parent ? parent.width : 500
            readonly property real alturaJanela: parent ? parent.height : 600

            // The field's overlay: a popup made later has no window of its own to ask.
            parent: root.Overlay.overlay
            anchors.centerIn: parent
            modal: true
            width: Math.min(500, larguraJanela - 32)
            height: Math.min(600, alturaJanela - 32, implicitHeight)
            title: root.label
            padding: 0
            topPadding: 0
            closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
            onAboutToShow: {
                ativo = true
                root.controller.abrir()
            }
            onOpened: (contentItem as SearchableDropdownPanel).focar()
            onClosed: {
                ativo = false
                root.fechado()
            }

            contentItem: SearchableDropdownPanel {
                controller: root.controller
                delegateEntrada: root.delegateEntrada
                inabilitadasEsmaecidas: root.inabilitadasEsmaecidas
                label: root.label
                comBusca: root.comBusca
                ativo: dialogoLista.ativo
            }

            footer: Item {
                implicitHeight: cancelar.implicitHeight + 8

                Button {
                    id: cancelar
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    flat: true
                    text: L.t("Cancelar", "Cancelar", "Cancel")
                    Material.foreground: AppTheme.accentText
                    onClicked: dialogoLista.reject()
                    Accessible.name: text
                }
            }
        }
    }

    Connections {
        target: root.controller
        function onEscolhidoPeloUsuario() {
            root.devolverFoco()
            root.fechar()
        }
    }
}
