pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Despacho

// The chosen sub-bay lacks the line's lot: the sub-bay's lots to take instead, "Despachar mesmo assim" for the
// one picked (only while it is one of them) and the way back to the line's own sub-bay.
Rectangle {
    id: aviso

    property string loteDaSecuencia
    property list<loteDoVano> lotes
    // The lot shown as chosen; empty for none.
    property string loteEscolhido
    // The failure of the lots' load; empty without one.
    property string textoFalha
    readonly property bool loteValido: listado(loteEscolhido, lotes)

    function listado(nome: string, lista: list<loteDoVano>): bool {
        for (let i = 0; i < lista.length; ++i) {
            if (lista[i].lote === nome)
                return true
        }
        return false
    }

    signal escolherLote(string lote)
    signal despacharMesmoAssim(string lote)
    signal voltar()

    implicitHeight: coluna.implicitHeight + 24
    color: Qt.rgba(ScreenColors.warning.r, ScreenColors.warning.g, ScreenColors.warning.b, 0.12)
    Accessible.role: Accessible.AlertMessage
    Accessible.name: titulo.text

    Rectangle {
        width: 4
        height: parent.height
        color: ScreenColors.warning
    }

    ColumnLayout {
        id: coluna
        anchors.fill: parent
        anchors.margins: 12
        anchors.leftMargin: 16
        spacing: 6

        Label {
            id: titulo
            Layout.fillWidth: true
            text: L.t("Fora da sequência", "Fuera de la secuencia", "Out of sequence")
            font.weight: Font.Medium
            font.pixelSize: 16
        }

        Label {
            Layout.fillWidth: true
            text: L.t("O SubVão não tem o lote " + aviso.loteDaSecuencia + " da sequência.",
                      "El vano no tiene el lote " + aviso.loteDaSecuencia + " de la secuencia.",
                      "The SubBay does not have sequence batch " + aviso.loteDaSecuencia + ".")
            wrapMode: Text.Wrap
        }

        MensagemErroDespacho {
            Layout.fillWidth: true
            texto: aviso.textoFalha
        }

        Label {
            Layout.fillWidth: true
            visible: aviso.textoFalha.length === 0 && aviso.lotes.length === 0
            text: L.t("O SubVão não tem units livres", "El vano no tiene units libres", "The SubBay has no free units")
            wrapMode: Text.Wrap
        }

        Label {
            Layout.fillWidth: true
            visible: aviso.textoFalha.length === 0 && aviso.lotes.length > 0
            text: L.t("Lote a despachar", "Lote a despachar", "Batch to dispatch")
            font.weight: Font.Medium
        }

        // The lots stand in a positioner, not in the layout: a layout of this Qt keeps a removed row until its
        // next polish, and a resize before then reads it freed.
        Column {
            id: listaLotes
            Layout.fillWidth: true
            visible: aviso.textoFalha.length === 0 && aviso.lotes.length > 0

            Repeater {
                model: aviso.textoFalha.length === 0 ? aviso.lotes : []

                ItemDelegate {
                    id: linhaLote
                    required property loteDoVano modelData
                    readonly property bool escolhido: modelData.lote === aviso.loteEscolhido
                    objectName: "lote_" + modelData.lote
                    width: listaLotes.width
                    highlighted: escolhido
                    text: modelData.lote
                    // One of the lots, as Qt knows a radio button: the lot chosen decides, never the tap.
                    checkable: true
                    autoExclusive: true
                    checked: escolhido
                    onToggled: checked = Qt.binding(() => linhaLote.escolhido)
                    onClicked: aviso.escolherLote(modelData.lote)
                    Accessible.name: modelData.lote + ", " + modelData.detalhe
                    contentItem: RowLayout {
                        spacing: 12
                        Icon {
                            name: linhaLote.escolhido ? "radio_button_checked" : "radio_button_unchecked"
                            color: AppTheme.accentText
                        }
                        Column {
                            Layout.fillWidth: true
                            Label {
                                text: linhaLote.modelData.lote
                            }
                            Label {
                                text: linhaLote.modelData.detalhe
                                font.pixelSize: 12
                                color: linhaLote.Material.secondaryTextColor
                            }
                        }
                    }
                }
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: 12

            Button {
                objectName: "voltarASequencia"
                flat: true
                text: L.t("Voltar à sequência", "Volver a la secuencia", "Back to sequence")
                Material.foreground: AppTheme.accentText
                onClicked: aviso.voltar()
                Accessible.name: text
                background: Rectangle {
                    implicitHeight: 36
                    color: "transparent"
                    border.color: AppTheme.accentText
                    radius: 2
                }
            }
            RaisedButton {
                objectName: "despacharMesmoAssim"
                text: L.t("Despachar mesmo assim", "Despachar igual", "Dispatch anyway")
                enabled: aviso.loteValido
                onClicked: aviso.despacharMesmoAssim(aviso.loteEscolhido)
                Accessible.name: text
            }
        }
    }
}
