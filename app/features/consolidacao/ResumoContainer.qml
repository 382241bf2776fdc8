import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik
import Dromik.Consolidacao

// The chosen container: its number, tare and MGW, and seal; nothing while none is chosen.
Rectangle {
    id: caixa

    property ConsolidacaoUnificadaTela tela: null
    readonly property var resumoContainer: tela ? tela.resumoContainer : ({})

    visible: tela !== null && tela.temItemEscolhido
    implicitHeight: visible ? resumo.implicitHeight + 20 : 0
    radius: 4
    color: "transparent"
    border.color: ScreenColors.neutral

    ColumnLayout {
        id: resumo
        anchors.fill: parent
        anchors.margins: 10
        spacing: 2
        Label { text: caixa.resumoContainer.container ?? ""; font.bold: true; font.pixelSize: 16 }
        Label { text: caixa.resumoContainer.pesos ?? "" }
        Label { text: caixa.resumoContainer.lacre ?? "" }
    }
}
