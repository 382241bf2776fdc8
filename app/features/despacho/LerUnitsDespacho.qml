pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik
import Dromik.Despacho

// Dispatch of the units read: the unit code field (Enter reads and empties it), the refusal of the last read
// and the units read, each with its place, the out-of-lot mark and its removal.
ColumnLayout {
    id: lerUnits

    property DespachoLerUnitsTela model
    // Holds the unit field while a dispatch is out: it keeps the keyboard, and a code scanned then is refused
    // aloud. The removal of a unit read stays free.
    property AcaoOcupada envio
    // The unit field while it holds the keyboard, for the form to keep in view.
    readonly property Item campoComTeclado: campoUnit.editor.activeFocus ? campoUnit : null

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
        objectName: "falhaLeitura"
        Layout.fillWidth: true
        texto: lerUnits.model ? lerUnits.model.textoFalhaLeitura : ""
    }

    Label {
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
    Column {
        id: linhas
        Layout.fillWidth: true
        visible: unitsLidas.count > 0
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
                    ToolTip.visible: hovered
                    ToolTip.text: L.t("Remover", "Eliminar", "Remove")
                    Accessible.name: ToolTip.text
                }
            }
        }
    }
}
