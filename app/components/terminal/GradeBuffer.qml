pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Dromik

// The buffer grid as a carousel: one item per position, half the screen wide, each a column of its tier
// cells (ColunaBuffer), 70 high per tier row. Endless with the current item in the middle, or, with
// `circular` off, stopping at both ends with the current item's left edge at a quarter of the width. While
// a read or a choice runs the carousel cannot be dragged, and the item it settles on moves the cursor only
// afterwards.
Item {
    id: grade

    property BufferDeQuadra model
    property real larguraTela: 800
    property bool circular: true

    readonly property real larguraItem: larguraTela / 2
    readonly property int numeroItens: model ? model.grade.numeroPosicoes : 0
    readonly property bool arrastavel: model !== null && !model.processando

    function irPara(item: int) {
        if (numeroItens < 1)
            return
        const alvo = Math.max(0, Math.min(item, numeroItens - 1))
        if (circular)
            carrossel.currentIndex = alvo
        else
            lista.currentIndex = alvo
    }

    function reportar() {
        if (model && numeroItens > 0)
            model.grade.carrosselParou(circular ? carrossel.currentIndex : lista.currentIndex)
    }

    implicitHeight: model ? model.grade.numeroLinhas * 70 : 0
    clip: true
    Accessible.role: Accessible.List
    Accessible.name: L.t("Posições", "Posiciones", "Positions")

    // Reported once the change that moved it has ended: a side change moves the carousel while its choice
    // still runs, and the cursor follows only after.
    Timer {
        id: relato
        interval: 0
        onTriggered: grade.reportar()
    }

    PathView {
        id: carrossel

        anchors.fill: parent
        visible: grade.circular && count > 0
        model: grade.circular ? grade.numeroItens : 0
        interactive: grade.arrastavel
        pathItemCount: 4
        snapMode: PathView.SnapOneItem
        highlightRangeMode: PathView.StrictlyEnforceRange
        preferredHighlightBegin: 0.5
        preferredHighlightEnd: 0.5

        // The current item in the middle, half of each neighbour at the sides.
        path: Path {
            startX: grade.width / 2 - 2 * grade.larguraItem
            startY: grade.height / 2
            PathLine {
                x: grade.width / 2 + 2 * grade.larguraItem
                y: grade.height / 2
            }
        }

        onCurrentIndexChanged: relato.restart()

        delegate: ColunaBuffer {
            required property int index
            posicao: index
            modelo: grade.model
            width: grade.larguraItem
            height: grade.height
        }
    }

    ListView {
        id: lista

        anchors.fill: parent
        visible: !grade.circular && count > 0
        orientation: ListView.Horizontal
        model: grade.circular ? 0 : grade.numeroItens
        interactive: grade.arrastavel
        boundsBehavior: Flickable.StopAtBounds
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: width / 4
        preferredHighlightEnd: width / 4 + grade.larguraItem
        highlightMoveDuration: 250

        onCurrentIndexChanged: relato.restart()

        delegate: ColunaBuffer {
            required property int index
            posicao: index
            modelo: grade.model
            width: grade.larguraItem
            height: grade.height
        }
    }
}
