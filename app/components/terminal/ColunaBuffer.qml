pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik

// One position of the buffer grid: a column of its tier cells, the grid's last row at the top, 70 high each.
// Green cells hold a unit, grey ones are free; the cursor's cell glows blue. A tap puts the cursor on that
// row, a long press asks to clear the side.
Column {
    id: coluna

    // The carousel item it shows: the cell of each row at this index.
    property int posicao: 0
    property BufferDeQuadra modelo: null

    Repeater {
        model: coluna.modelo ? coluna.modelo.grade.numeroLinhas : 0

        // Top tier first.
        delegate: Item {
            id: celula

            required property int index
            readonly property int linha: coluna.modelo ? coluna.modelo.grade.numeroLinhas - 1 - index : 0
            readonly property var dados: {
                if (!coluna.modelo)
                    return {}
                coluna.modelo.grade.revisao // re-read at every change of the grid
                return coluna.modelo.grade.celula(linha, coluna.posicao)
            }
            readonly property bool ocupada: (dados.codigo ?? "").length > 0
            readonly property bool noCursor: coluna.modelo !== null && linha === coluna.modelo.grade.selectedTier
                                             && coluna.posicao === coluna.modelo.grade.selectedPos

            width: coluna.width
            height: 70
            Accessible.role: Accessible.Button
            Accessible.name: (dados.nome ?? "") + " " + (dados.codigo ?? "")
            Accessible.onPressAction: coluna.modelo.grade.setSelectedTier(linha)

            Rectangle {
                anchors.fill: parent
                anchors.margins: 3
                radius: 6
                visible: celula.dados.existe ?? false
                color: celula.ocupada ? ScreenColors.occupied : ScreenColors.neutral
                border.width: celula.noCursor ? 3 : 0
                border.color: Qt.rgba(0.13, 0.59, 0.95, 0.9)

                // The cursor's glow, around the cell.
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -3
                    radius: 8
                    visible: celula.noCursor
                    color: "transparent"
                    border.width: 2
                    border.color: Qt.rgba(0.13, 0.59, 0.95, 0.5)
                }

                Column {
                    anchors.centerIn: parent
                    spacing: 2

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 4
                        Icon { name: "location_on"; size: 20; color: "white" }
                        Label {
                            text: celula.dados.nome ?? ""
                            color: "white"
                            font.bold: true
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 4
                        Icon { name: "qr_code"; size: 20; color: "white" }
                        Label {
                            text: celula.dados.codigo ?? ""
                            color: "white"
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }

            TapHandler {
                enabled: celula.dados.existe ?? false
                onTapped: coluna.modelo.grade.setSelectedTier(celula.linha)
                onLongPressed: coluna.modelo.finalizacao.pedirLimpeza()
            }
        }
    }
}
