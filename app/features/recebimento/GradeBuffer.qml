pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik
import Dromik.Recebimento

// The buffer grid as an endless carousel: one item per position, half the screen wide, each a column of
// its tier cells (top tier first), 70 high per tier row. Green cells hold a unit, grey ones are free; the
// cursor's cell glows blue. A tap puts the cursor on that row, a long press asks to clear the side. While
// a read or a choice runs the carousel cannot be dragged, and the item it settles on moves the cursor only
// afterwards.
Item {
    id: grade

    property RecebimentoAutomaticoModel model
    property real larguraTela: 800

    function irPara(item: int) {
        if (carrossel.count > 0)
            carrossel.currentIndex = Math.max(0, Math.min(item, carrossel.count - 1))
    }

    function reportar() {
        if (model && carrossel.count > 0)
            model.carrosselParou(carrossel.currentIndex)
    }

    implicitHeight: model ? model.numeroLinhas * 70 : 0

    Timer {
        id: relato
        interval: 0
        onTriggered: grade.reportar()
    }
    clip: true

    PathView {
        id: carrossel

        readonly property real larguraItem: grade.larguraTela / 2

        anchors.fill: parent
        visible: count > 0
        model: grade.model ? grade.model.numeroPosicoes : 0
        interactive: grade.model !== null && !grade.model.emProcesso
        pathItemCount: 4
        snapMode: PathView.SnapOneItem
        highlightRangeMode: PathView.StrictlyEnforceRange
        preferredHighlightBegin: 0.5
        preferredHighlightEnd: 0.5
        Accessible.role: Accessible.List
        Accessible.name: L.t("Posições", "Posiciones", "Positions")

        // The current item in the middle, half of each neighbour at the sides.
        path: Path {
            startX: grade.width / 2 - 2 * carrossel.larguraItem
            startY: grade.height / 2
            PathLine {
                x: grade.width / 2 + 2 * carrossel.larguraItem
                y: grade.height / 2
            }
        }

        // Reported once the change that moved it has ended: a side change moves the carousel while its
        // choice still runs, and the cursor follows only after.
        onCurrentIndexChanged: relato.restart()

        delegate: Column {
            id: coluna

            required property int index

            width: carrossel.larguraItem
            height: grade.height

            Repeater {
                model: grade.model ? grade.model.numeroLinhas : 0

                // Top tier first.
                delegate: Item {
                    id: celula

                    required property int index
                    readonly property int linha: grade.model ? grade.model.numeroLinhas - 1 - index : 0
                    readonly property var dados: {
                        if (!grade.model)
                            return {}
                        grade.model.revisao // re-read at every change of the model
                        return grade.model.celula(linha, coluna.index)
                    }
                    readonly property bool ocupada: (dados.codigo ?? "").length > 0
                    readonly property bool noCursor: grade.model !== null && linha === grade.model.selectedTier
                                                     && coluna.index === grade.model.selectedPos

                    width: coluna.width
                    height: 70
                    Accessible.role: Accessible.Button
                    Accessible.name: (dados.nome ?? "") + " " + (dados.codigo ?? "")
                    Accessible.onPressAction: grade.model.setSelectedTier(linha)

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
                        onTapped: grade.model.setSelectedTier(celula.linha)
                        onLongPressed: grade.model.pedirLimpeza()
                    }
                }
            }
        }
    }
}
