pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik
import Dromik.Consolidacao

// Step 6: the delivery's containers, whether it may be closed, CONFIRMAR REMESSA and what still blocks it.
ColumnLayout {
    id: raiz

    property ConsolidacaoUnificadaTela tela: null

    spacing: 0

    // The content is made once the screen hands its state over, and goes when it takes it back.
    // It stands in a plain item, not in the layout, which keeps a removed item until its next polish, where a
    // resize before then reads it freed; the layout sizes the item, and the item its one content.
    Item {
        id: conteudo
        Layout.fillWidth: true
        implicitHeight: etapas.count > 0 ? (etapas.itemAt(0)?.implicitHeight ?? 0) : 0

        Repeater {
            id: etapas
            model: raiz.tela ? [raiz.tela] : []

            delegate: ColumnLayout {
                id: etapa

                required property ConsolidacaoUnificadaTela modelData
                readonly property ConsolidacaoUnificadaTela tela: modelData

                width: conteudo.width
                height: conteudo.height
                readonly property bool pronta: tela.modelo.remessa.remessaProntaParaConfirmar

                spacing: 10

                Label {
                    visible: etapa.tela.resumoRemessa.length === 0
                    Layout.fillWidth: true
                    text: L.t("Selecione um BookingItem para liberar o fechamento.",
                              "Seleccione un BookingItem para liberar el cierre.", "Select a BookingItem to enable closing.")
                    wrapMode: Text.WordWrap
                    opacity: 0.6
                }

                Rectangle {
                    visible: etapa.tela.resumoRemessa.length > 0
                    Layout.fillWidth: true
                    implicitHeight: linhas.implicitHeight + 16
                    radius: 4
                    color: "transparent"
                    border.color: ScreenColors.neutral
                    // The delivery's rows come and go: a positioner, not a layout.
                    Column {
                        id: linhas
                        anchors.fill: parent
                        anchors.margins: 8
                        spacing: 6
                        Repeater {
                            model: etapa.tela.resumoRemessa
                            delegate: RowLayout {
                                id: linha
                                required property var modelData
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 0
                                    Label { text: linha.modelData.container; font.bold: true }
                                    Label { text: linha.modelData.pesos; opacity: 0.8 }
                                }
                                Label {
                                    text: L.t("Etapas pendentes", "Etapas pendientes", "Pending steps") + ": "
                                    opacity: 0.8
                                }
                                Label {
                                    visible: linha.modelData.pendentes > 0
                                    text: linha.modelData.pendentes
                                    color: ScreenColors.warning
                                    font.bold: true
                                }
                                Icon { visible: linha.modelData.pendentes === 0; name: "check"; color: AppTheme.successColor }
                            }
                        }
                    }
                }

                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: estado.implicitHeight + 20
                    radius: 4
                    color: etapa.pronta ? AppTheme.successColor : AppTheme.failureColor
                    Label {
                        id: estado
                        objectName: "estadoRemessa"
                        anchors.fill: parent
                        anchors.margins: 10
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        color: "white"
                        font.bold: true
                        text: etapa.pronta ? L.t("Todos os contêineres foram concluídos. Pronto para confirmar a remessa.",
                                                 "Todos los contenedores fueron completados. Listo para confirmar la entrega.",
                                                 "All containers are complete. Ready to confirm the shipment.")
                                           : L.t("Ainda existem etapas pendentes.", "Aún existen etapas pendientes.",
                                                 "There are still pending steps.")
                    }
                }

                BotaoConfirmar {
                    objectName: "confirmarRemessa"
                    Layout.fillWidth: true
                    carregando: etapa.tela.modelo.carregando
                    enabled: etapa.pronta && !carregando
                    text: carregando ? "" : L.t("CONFIRMAR REMESSA", "CONFIRMAR ENTREGA", "CONFIRM SHIPMENT")
                    Accessible.name: L.t("CONFIRMAR REMESSA", "CONFIRMAR ENTREGA", "CONFIRM SHIPMENT")
                    onClicked: etapa.tela.confirmarRemessa()
                }

                CaixaPendencias { Layout.fillWidth: true; textos: etapa.tela.pendenciasRemessa }
            }
        }
    }
}
