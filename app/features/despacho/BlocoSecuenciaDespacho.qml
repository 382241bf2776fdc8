pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik
import Dromik.Despacho

// The dispatch line of the chosen sequence: its refusal alone, or the line's rows and the lines after it in
// a framed box; nothing before the line came.
ColumnLayout {
    id: bloco

    property linhaDespachoVista vista

    spacing: 0

    MensagemErroDespacho {
        objectName: "recusaLinha"
        Layout.fillWidth: true
        texto: bloco.vista.recusa
    }

    Rectangle {
        objectName: "linhaDespacho"
        Layout.fillWidth: true
        visible: bloco.vista.recusa.length === 0 && bloco.vista.temLinha
        implicitHeight: conteudo.implicitHeight + 24
        color: "transparent"
        radius: 5
        border.width: 1
        border.color: AppTheme.accentText

        ColumnLayout {
            id: conteudo
            anchors.fill: parent
            anchors.margins: 12
            spacing: 4

            Label {
                Layout.fillWidth: true
                text: L.t("Sequência de despacho", "Secuencia de despacho", "Dispatch sequence")
                font.weight: Font.Medium
                font.pixelSize: 16
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            // Rows that come and go stand in positioners, not in the layout: a layout of this Qt keeps a removed
            // row until its next polish, and a resize before then reads it freed.
            Column {
                id: campos
                Layout.fillWidth: true
                visible: bloco.vista.campos.length > 0
                spacing: 4

                Repeater {
                    model: bloco.vista.campos

                    Label {
                        required property linhaTicket modelData
                        width: campos.width
                        textFormat: Text.StyledText
                        text: "<b>" + modelData.rotulo + ": </b>" + modelData.valor
                        wrapMode: Text.Wrap
                        Accessible.name: modelData.rotulo + ": " + modelData.valor
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 6
                Layout.bottomMargin: 6
                visible: bloco.vista.seguintes.length > 0
                implicitHeight: 1
                color: AppTheme.accentText
                opacity: 0.4
            }

            Label {
                Layout.fillWidth: true
                visible: bloco.vista.seguintes.length > 0
                text: L.t("Seguintes", "Siguientes", "Next")
                font.weight: Font.Medium
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            Column {
                id: seguintes
                Layout.fillWidth: true
                visible: bloco.vista.seguintes.length > 0
                spacing: 4

                Repeater {
                    objectName: "seguintesDespacho"
                    model: bloco.vista.seguintes

                    Column {
                        id: seguinte
                        required property seguinteVisto modelData
                        width: seguintes.width

                        Label {
                            width: seguinte.width
                            text: seguinte.modelData.titulo
                            wrapMode: Text.Wrap
                        }
                        Label {
                            width: seguinte.width
                            text: seguinte.modelData.detalhe
                            font.pixelSize: 12
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
        }
    }
}
