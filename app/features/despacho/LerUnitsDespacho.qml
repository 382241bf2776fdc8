pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik
import Dromik.Despacho

// Dispatch of the units read: the unit code field (Enter reads and empties it), the refusal of the last read
// and the units read, each with its place, the out-of-lot mark and its removal. Given a height, the rows
// scroll within it, the latest read in view, so that the field, a refusal and the latest read show together.
ColumnLayout {
    id: lerUnits

    property DespachoLerUnitsTela model
    // Holds the unit field while a dispatch is out: it keeps the keyboard, and a code scanned then is refused
    // aloud. The removal of a unit read stays free.
    property AcaoOcupada envio
    // The most the part may take; 0: the rows take all they need.
    property real alturaMaxima: 0
    // The clerk reads: the unit field holds the keyboard.
    readonly property bool lendo: campoUnit.editor.activeFocus

    spacing: 8

    Connections {
        target: lerUnits.model
        function onEsvaziarCampo() { campoUnit.text = "" }
    }

    Input {
        id: campoUnit
        objectName: "codigoUnit"
        // A scanner types here even while a dialog is open.
        property bool leituraDeUnits: true
        Layout.fillWidth: true
        label: L.t("Código da unit", "Código de la unit", "Unit code")
        prefixIcon: "qr_code_scanner"
        enterDoCampo: true
        textoRetido: CampoDeLeitura.textoAguardeEnvio(L.idioma)
        Envio.acao: lerUnits.envio
        enabled: lerUnits.model !== null && lerUnits.model.unitHabilitada
        onEditingFinished: {
            const lido = text
            text = ""
            lerUnits.model.lerUnit(lido)
        }
    }

    MensagemErroDespacho {
        id: falhaLeitura
        objectName: "falhaLeitura"
        Layout.fillWidth: true
        texto: lerUnits.model ? lerUnits.model.textoFalhaLeitura : ""
    }

    Label {
        id: titulo
        Layout.fillWidth: true
        Layout.topMargin: 4
        visible: lerUnits.model !== null && lerUnits.model.unitsLidas.length > 0
        text: L.t("Units Lidas", "Units Leídas", "Read Units")
        font.weight: Font.Medium
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    // The rows stand in a positioner, not in the layout: a layout of this Qt keeps a removed row until its next
    // polish, and a resize before then reads it freed.
    Flickable {
        id: rolagemUnits
        objectName: "rolagemUnitsLidas"
        Layout.fillWidth: true
        // The room left under the field, a refusal and the heading, two rows at the least; whole pixels, a
        // pixel short, so that the layout's rounding never takes the field's top edge out of view. Taken from
        // their implicit heights, not from where the layout put them, which would lay out again.
        readonly property real acima: campoUnit.implicitHeight + lerUnits.spacing
                                      + (falhaLeitura.visible ? falhaLeitura.implicitHeight + lerUnits.spacing : 0)
                                      + (titulo.visible ? titulo.implicitHeight + titulo.Layout.topMargin
                                                          + lerUnits.spacing : 0)
        Layout.preferredHeight: lerUnits.alturaMaxima > 0
                                ? Math.min(contentHeight, Math.max(Math.floor(lerUnits.alturaMaxima - acima) - 1,
                                                                   2 * 48 + linhas.spacing))
                                : contentHeight
        visible: unitsLidas.count > 0
        contentHeight: linhas.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            onPressedChanged: if (!pressed) rolagemUnits.noFim = rolagemUnits.atYEnd
        }

        // The end shows (the latest read) until the clerk scrolls the rows elsewhere; a unit read brings it back.
        property bool noFim: true
        property real alturaVista: 0

        function irAoFim() {
            if (noFim)
                contentY = Math.max(0, contentHeight - height)
        }

        // Scrolls so that `linha` shows whole.
        function mostrar(linha: Item) {
            if (linha.y + linha.height > contentY + height)
                contentY = linha.y + linha.height - height
            if (linha.y < contentY)
                contentY = linha.y
            noFim = atYEnd
        }

        onMovementEnded: noFim = atYEnd
        onContentHeightChanged: {
            if (contentHeight > alturaVista)
                noFim = true
            alturaVista = contentHeight
            irAoFim()
        }
        onHeightChanged: irAoFim()

        Column {
            id: linhas
            width: rolagemUnits.width
            spacing: 8

            Repeater {
                id: unitsLidas
                objectName: "unitsLidasDespacho"
                model: lerUnits.model ? lerUnits.model.unitsLidas : []

                RowLayout {
                    id: linha
                    required property unitLidaVista modelData
                    width: linhas.width
                    spacing: 12

                    Column {
                        Layout.fillWidth: true
                        Label {
                            text: linha.modelData.codigo
                        }
                        Label {
                            text: linha.modelData.local
                            font.pixelSize: 12
                        }
                    }
                    Label {
                        visible: linha.modelData.fora.length > 0
                        text: linha.modelData.fora
                        color: ScreenColors.warning
                        font.weight: Font.Medium
                    }
                    ToolButton {
                        objectName: "remover_" + linha.modelData.codigo
                        // The next code still goes to the unit field.
                        focusPolicy: Qt.TabFocus
                        contentItem: Icon { name: "delete_outline"; color: AppTheme.accentText }
                        onClicked: lerUnits.model.descartarUnit(linha.modelData.codigo)
                        // Reached by Tab, its row shows.
                        onActiveFocusChanged: if (activeFocus) rolagemUnits.mostrar(linha)
                        ToolTip.visible: hovered
                        ToolTip.text: L.t("Remover", "Eliminar", "Remove")
                        Accessible.name: ToolTip.text
                    }
                }
            }
        }
    }
}
