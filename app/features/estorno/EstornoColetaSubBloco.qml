pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Estorno

// Sub-block reversal and leftover collection: the cards of the user's rights, then the form of the chosen
// operation (bay and sub-bay levels, the vessel's hold, tier, sequence and quantity, the unit field and the
// codes read) with its way back to the cards, and "CONFIRMAR". Every rule lives in EstornoSobraSubBlocoModel and its
// parts.
TelaFeature {
    id: screen

    objectName: "EstornoColetaSubBloco"
    titulo: L.t("Estorno e Coleta de Sobra", "Reversión y Recolección de Sobrantes", "Reversal and Leftover Collection")
    envio: model.envio.acao

    readonly property EstornoSobraSubBlocoModel model: EstornoSobraSubBlocoModel {
        onFocoNaUnit: CampoDeLeitura.focarNaPaginaAtiva(unitField)
    }
    readonly property int modo: model.modo
    readonly property bool comVao: modo === EstornoSobraSubBlocoModel.COLETA_SOBRA
                                   || modo === EstornoSobraSubBlocoModel.ESTORNO_SEQUENCIA
                                   || modo === EstornoSobraSubBlocoModel.ESTORNO_UNITARIO
    readonly property bool comNavio: modo === EstornoSobraSubBlocoModel.ESTORNO
                                     || modo === EstornoSobraSubBlocoModel.ESTORNO_SEQUENCIA
    readonly property bool comUnit: modo === EstornoSobraSubBlocoModel.COLETA_SOBRA
                                    || modo === EstornoSobraSubBlocoModel.ESTORNO_UNITARIO

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        FormCard {
            Layout.fillWidth: true
            Layout.fillHeight: true

            // Rows that come and go stand in a positioner, not in the layout: a layout of this Qt keeps a removed row
            // until its next polish, and a resize before then reads it freed.
            Column {
                id: cartoes
                Layout.fillWidth: true
                visible: cartoesModo.count > 0
                spacing: 14

                Repeater {
                    id: cartoesModo
                    model: screen.modo === EstornoSobraSubBlocoModel.ESCOLHA ? screen.model.cartoes : []

                    CartaoModo {
                        required property int modelData

                        objectName: "cartao-" + modelData
                        width: cartoes.width
                        iconName: modelData === EstornoSobraSubBlocoModel.COLETA_SOBRA ? "receipt"
                                : modelData === EstornoSobraSubBlocoModel.ESTORNO ? "document_scanner"
                                : modelData === EstornoSobraSubBlocoModel.ESTORNO_SEQUENCIA ? "grid_view"
                                : "indeterminate_check_box"
                        titulo: modelData === EstornoSobraSubBlocoModel.COLETA_SOBRA
                                ? L.t("Coleta Sobra", "Recoger Sobrante", "Collect Leftover")
                                : modelData === EstornoSobraSubBlocoModel.ESTORNO
                                  ? L.t("Estorno", "Reintegro", "Reversal")
                                : modelData === EstornoSobraSubBlocoModel.ESTORNO_SEQUENCIA
                                  ? L.t("Estorno Sequencia", "Reintegro Secuencia", "Sequence Reversal")
                                  : L.t("Estorno Unit", "Reintegro Unit", "Unit Reversal")
                        descricao: modelData === EstornoSobraSubBlocoModel.COLETA_SOBRA
                                   ? L.t("Coletar sobra de um vão/subvão", "Recoger sobrante de una bodega/vano",
                                         "Collect leftover from a bay/sub-bay")
                                   : modelData === EstornoSobraSubBlocoModel.ESTORNO
                                     ? L.t("Realize o estorno de uma quantidade de units",
                                           "Realice el reintegro de una cantidad de units",
                                           "Perform reversal of a quantity of units")
                                   : modelData === EstornoSobraSubBlocoModel.ESTORNO_SEQUENCIA
                                     ? L.t("Estorno de Sequencia após Coleta de Sobra ou Subvão Finalizado",
                                           "Reintegro de Secuencia después de Recoger Sobrante o Vano Finalizado",
                                           "Sequence Reversal after Leftover Collection or Finished Sub-bay")
                                     : L.t("Estorno de Units", "Reintegro de Units", "Reversal of Units")
                        onClicked: screen.model.setDevolucaoColetaModo(modelData)
                    }
                }
            }

            Label {
                objectName: "tituloForm"
                Layout.fillWidth: true
                visible: screen.modo !== EstornoSobraSubBlocoModel.ESCOLHA
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 20
                font.bold: true
                text: screen.modo === EstornoSobraSubBlocoModel.COLETA_SOBRA
                      ? L.t("COLETAR SOBRA", "RECOGER SOBRANTE", "COLLECT LEFTOVER")
                      : screen.modo === EstornoSobraSubBlocoModel.ESTORNO ? L.t("ESTORNO", "REINTEGRO", "REVERSAL")
                      : screen.modo === EstornoSobraSubBlocoModel.ESTORNO_SEQUENCIA
                        ? L.t("ESTORNO SEQUENCIA", "REINTEGRO SECUENCIA", "SEQUENCE REVERSAL")
                        : L.t("ESTORNO UNITARIO", "REINTEGRO UNITARIO", "UNIT REVERSAL")
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            NiveisSubBloco {
                objectName: "vaos"
                Layout.fillWidth: true
                visible: screen.comVao
                cadeia: screen.model.cadeia
            }

            CaixaSobra {
                objectName: "caixaSobra"
                Layout.fillWidth: true
                visible: screen.modo === EstornoSobraSubBlocoModel.COLETA_SOBRA && screen.model.mostrarSobra
                nome: screen.model.nomeSobra
                saldo: screen.model.textoSaldoSobra
                desatualizado: screen.model.saldoDesatualizado
                onTentar: screen.model.atualizarSaldoSobra()
            }

            SearchableDropdown {
                objectName: "navio"
                Layout.fillWidth: true
                visible: screen.comNavio
                enabled: !screen.model.navio.carregando
                label: L.t("Navio", "Nave", "Vessel")
                controller: screen.model.navio.embarqueDropdown
            }

            RowLayout {
                Layout.fillWidth: true
                visible: screen.comNavio
                spacing: 12

                SearchableDropdown {
                    objectName: "porao"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    enabled: !screen.model.navio.carregando
                    label: L.t("Porão", "Bodega", "Hold")
                    controller: screen.model.navio.poraoDropdown
                }
                SearchableDropdown {
                    objectName: "tier"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    enabled: !screen.model.navio.carregando
                    label: L.t("Tier", "Camada", "Tier")
                    controller: screen.model.navio.tierDropdown
                }
            }

            RowLayout {
                Layout.fillWidth: true
                visible: screen.comNavio
                spacing: 12

                SequenciaEmbarqueDropdown {
                    Layout.preferredWidth: 1
                    enabled: !screen.model.navio.carregando
                    controller: screen.model.navio.sequenciaDropdown
                }
                SearchableDropdown {
                    objectName: "quantidade"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    visible: screen.modo === EstornoSobraSubBlocoModel.ESTORNO
                    enabled: !screen.model.navio.carregando
                    label: L.t("Quantidade", "Cantidad", "Quantity")
                    controller: screen.model.navio.quantidadeDropdown
                }
            }

            RowLayout {
                Layout.fillWidth: true
                visible: screen.modo === EstornoSobraSubBlocoModel.ESTORNO_SEQUENCIA
                spacing: 12

                Figura {
                    objectName: "total"
                    label: L.t("Total", "Total", "Total")
                    text: screen.model.navio.textoTotal
                }
                // Read-only but enabled: a tap opens the codes read.
                Figura {
                    objectName: "saldo"
                    enabled: true
                    label: L.t("Saldo", "Saldo", "Balance")
                    text: screen.model.navio.textoSaldo
                    suffixIcon: "list"
                    onTapped: unitsLidas.open()
                    Accessible.role: Accessible.Button
                    Accessible.name: label
                    Accessible.onPressAction: unitsLidas.open()
                }
            }

            UnitStandardInput {
                id: unitField
                objectName: "unit"
                Layout.fillWidth: true
                visible: screen.comUnit
                controller: screen.model.unitController
            }

            CaixaDeCodigos {
                objectName: "codigosLidos"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(80, screen.height * 0.3)
                visible: screen.modo === EstornoSobraSubBlocoModel.ESTORNO_UNITARIO
                codigos: screen.model.units
                onCodigoTocado: codigo => screen.model.perguntarRemocao(codigo)
            }

            VoltarAosCartoes {
                visible: screen.modo !== EstornoSobraSubBlocoModel.ESCOLHA
                onClicked: screen.model.setDevolucaoColetaModo(EstornoSobraSubBlocoModel.ESCOLHA)
            }
        }

        BotaoConfirmar {
            Layout.alignment: Qt.AlignRight
            font.pixelSize: Application.font.pixelSize * 1.2
            enabled: !screen.model.isInvalid
            carregando: screen.model.envio.processando
            onClicked: screen.model.envio.confirmar()
        }
    }

    EstornoSobraUnitsLidas {
        id: unitsLidas
        modelo: screen.model
    }
}
