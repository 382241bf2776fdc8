pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik
import Dromik.Consolidacao

// Step 3: the line's lot, units per container, weight, bay and sub-bay, and the approver's visual check.
ColumnLayout {
    id: etapa

    property ConsolidacaoUnificadaTela tela: null

    spacing: 10

    Flow {
        id: tiles
        readonly property int porLinha: etapa.tela ? etapa.tela.tilesPorLinha(width) : 1
        readonly property real larguraTile: (width - (porLinha - 1) * 12) / porLinha
        Layout.fillWidth: true
        spacing: 12

        Repeater {
            model: etapa.tela ? etapa.tela.resumoCargaFisica : []
            delegate: Rectangle {
                id: tile
                required property var modelData
                objectName: "resumoCarga" + modelData.rotulo
                width: tiles.larguraTile
                implicitHeight: linha.implicitHeight + 20
                radius: 6
                color: "transparent"
                border.color: ScreenColors.neutral

                RowLayout {
                    id: linha
                    anchors.fill: parent
                    anchors.margins: 10
                    spacing: 10
                    Icon { name: tile.modelData.icone; size: 24; color: AppTheme.accentText }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label { text: tile.modelData.rotulo; font.pixelSize: 12; color: ScreenColors.neutral }
                        Label {
                            objectName: "valor"
                            Layout.fillWidth: true
                            text: tile.modelData.valor
                            font.bold: true
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: verificacao.implicitHeight + 20
        radius: 6
        color: Qt.rgba(ScreenColors.info.r, ScreenColors.info.g, ScreenColors.info.b, 0.12)
        border.color: Qt.rgba(ScreenColors.info.r, ScreenColors.info.g, ScreenColors.info.b, 0.5)

        RowLayout {
            id: verificacao
            anchors.fill: parent
            anchors.margins: 10
            spacing: 10
            Icon { name: "info"; size: 22; color: ScreenColors.info }
            Label {
                Layout.fillWidth: true
                text: L.t("Verifique visualmente se a carga física da celulose foi concluída corretamente no CTR conforme planejado.",
                          "Verifique visualmente que la carga física de celulosa se completó correctamente en el CTR según lo planificado.",
                          "Visually verify that the physical cellulose loading was completed correctly in the CTR according to the plan.")
                color: ScreenColors.info
                wrapMode: Text.WordWrap
            }
        }
    }

    BotaoEtapa { Layout.fillWidth: true; tela: etapa.tela; numero: 3 }

    CaixaPendencias {
        Layout.fillWidth: true
        textos: etapa.tela && etapa.tela.temItemEscolhido ? [] : [L.t("Selecione um contêiner para validar",
                                                         "Seleccione un contenedor para validar",
                                                         "Select a container to validate")]
    }
}
