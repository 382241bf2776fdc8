pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Embarque

// The one or two bay/sub-bay pairs of a loading by bay. Each row is kept by its pair, so the pair left
// after the first is removed keeps its own lists; in the mode by units the second row hides and keeps its
// choices for the way back.
ColumnLayout {
    id: lista

    property ParesSubVao pares: null
    property bool modoColeta: false
    // The view of one pair's bay and sub-bay lists; it may declare `par` and `indice` to be given them.
    property Component construirPar: null

    signal adicionar()
    signal remover(int indice)

    // Through the count, so both are worked out again when a pair comes or goes.
    readonly property bool podeRemover: pares !== null && pares.quantidade > 0 && pares.podeRemover(modoColeta)
    readonly property bool podeAdicionar: pares !== null && pares.quantidade > 0
                                          && pares.podeAdicionar(modoColeta)

    spacing: 4

    // Rows that come and go stand in a positioner, not in the layout: a layout of this Qt keeps a removed row until its
    // next polish, and a resize before then reads it freed.
    Column {
        id: linhasPares
        Layout.fillWidth: true
        visible: repeticaoPares.count > 0
        spacing: lista.spacing

        Repeater {
            id: repeticaoPares
            model: lista.pares

            delegate: RowLayout {
                id: linha

                required property int index
                required property ParSubVao par

                objectName: "linhaPar" + index
                width: linhasPares.width
                visible: index === 0 || !lista.modoColeta
                spacing: 4

                Loader {
                    Layout.fillWidth: true
                    sourceComponent: lista.construirPar
                    onLoaded: {
                        if ("par" in item)
                            item.par = linha.par
                        if ("indice" in item)
                            item.indice = Qt.binding(() => linha.index)
                    }
                }

                ToolButton {
                    objectName: "removerPar" + linha.index
                    visible: lista.podeRemover
                    focusPolicy: Qt.NoFocus
                    contentItem: Icon { name: "close"; size: 20; color: Material.foreground }
                    ToolTip.text: L.t("Remover subvão", "Quitar vano", "Remove subbay")
                    ToolTip.visible: hovered
                    Accessible.name: ToolTip.text
                    onClicked: lista.remover(linha.index)
                }
            }
        }
    }

    Button {
        id: adicionarPar

        objectName: "adicionarPar"
        visible: lista.podeAdicionar
        flat: true
        focusPolicy: Qt.NoFocus
        text: L.t("Adicionar subvão", "Agregar vano", "Add subbay")
        Accessible.name: text
        onClicked: lista.adicionar()
        contentItem: Row {
            spacing: 6
            Icon { name: "add"; size: 18; color: AppTheme.accentText; anchors.verticalCenter: parent.verticalCenter }
            Label {
                text: adicionarPar.text
                color: AppTheme.accentText
                anchors.verticalCenter: parent.verticalCenter
                Accessible.ignored: true
            }
        }
    }
}
