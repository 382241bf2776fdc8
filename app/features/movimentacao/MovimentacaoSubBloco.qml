pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik
import Dromik.Movimentacao

// Sub-block transfer: the cards of the user's rights, then the form of the chosen transfer (origin bay and
// its sub-bay levels, the invoice or the unit, the destination bay and sub-bay) and "CONFIRMAR". Every rule
// lives in MovimentacaoSubBlocoModel; this page wires the fields to it.
TelaFeature {
    id: screen

    objectName: "MovimentacaoSubBloco"
    titulo: L.t("MOVIMENTAÇÃO", "MOVIMIENTO", "MOVEMENT")
    envio: model.envio

    readonly property MovimentacaoSubBlocoModel model: MovimentacaoSubBlocoModel {
        onFocoNaUnit: CampoDeLeitura.focarNaPaginaAtiva(unitField)
    }
    readonly property int modo: model.movimentacaoModo
    readonly property bool comOrigem: modo === MovimentacaoSubBlocoModel.TRANSFERIR_UNITS
                                      || modo === MovimentacaoSubBlocoModel.TRANSFERIR_NF
    readonly property string nenhum: L.t("Nenhum item selecionado", "Ningún elemento seleccionado",
                                         "No item selected")

    component Titulo: Label {
        Layout.fillWidth: true
        font.pixelSize: 18
        font.weight: Font.DemiBold
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        FormCard {
            Layout.fillWidth: true
            Layout.fillHeight: true

            // The cards come and go with the mode: they stand in a list of their own, not in the layout, which keeps
            // a removed card until its next polish, where a resize before then reads it freed.
            ListView {
                id: cartoes
                Layout.fillWidth: true
                implicitHeight: contentHeight
                visible: count > 0
                interactive: false
                spacing: 14
                model: screen.modo === MovimentacaoSubBlocoModel.ESCOLHA ? screen.model.cartoes : []

                delegate: CartaoModo {
                    required property int modelData

                    objectName: "cartao-" + modelData
                    width: cartoes.width
                    iconName: modelData === MovimentacaoSubBlocoModel.TRANSFERIR_NF ? "receipt"
                            : modelData === MovimentacaoSubBlocoModel.TRANSFERIR_UNIT ? "document_scanner" : "apps"
                    titulo: modelData === MovimentacaoSubBlocoModel.TRANSFERIR_NF
                            ? L.t("Transferir NF", "Transferir GD", "Transfer Invoice")
                            : modelData === MovimentacaoSubBlocoModel.TRANSFERIR_UNIT
                              ? L.t("Transferir Unit", "Transferir Unit", "Transfer Unit")
                              : L.t("Transferir Units", "Transferir Units", "Transfer Units")
                    descricao: modelData === MovimentacaoSubBlocoModel.TRANSFERIR_NF
                               ? L.t("Escolha uma nota para realizar a transferência para outro vão",
                                     "Elija una guía para transferir a otra bodega",
                                     "Choose an invoice to transfer to another bay")
                               : modelData === MovimentacaoSubBlocoModel.TRANSFERIR_UNIT
                                 ? L.t("Realize a transferência de uma UNIT entre vãos",
                                       "Realice la transferencia de una UNIT entre bodegas",
                                       "Perform the transfer of a UNIT between bays")
                                 : L.t("Realize a transferência de todas Units de um vão",
                                       "Realice la transferencia de todas las Units de una bodega",
                                       "Perform the transfer of all Units from a bay")
                    onClicked: screen.model.setMovimentacaoModo(modelData)
                }
            }

            Titulo {
                visible: screen.comOrigem
                text: L.t("Origem", "Origen", "Origin")
            }

            NiveisSubBloco {
                objectName: "origem"
                Layout.fillWidth: true
                visible: screen.comOrigem
                cadeia: screen.model.origem
            }

            SearchableDropdown {
                objectName: "nf"
                Layout.fillWidth: true
                Layout.topMargin: 10
                visible: screen.modo === MovimentacaoSubBlocoModel.TRANSFERIR_NF && screen.model.ofereceNF
                label: L.t("Selecione a NF", "Seleccione la GD", "Select Invoice")
                textoNenhum: screen.nenhum
                controller: screen.model.nfDropdown
            }

            UnitStandardInput {
                id: unitField
                objectName: "unit"
                Layout.fillWidth: true
                visible: screen.modo === MovimentacaoSubBlocoModel.TRANSFERIR_UNIT
                uppercase: true
                controller: screen.model.unitController
            }

            Titulo {
                visible: screen.comOrigem
                text: L.t("Destino", "Destino", "Destination")
            }

            SearchableDropdown {
                objectName: "blocoDestino"
                Layout.fillWidth: true
                visible: screen.modo !== MovimentacaoSubBlocoModel.ESCOLHA
                label: L.t("Vão", "Bodega", "Bay")
                textoNenhum: screen.nenhum
                controller: screen.model.blocoDropdown
            }

            SearchableDropdown {
                objectName: "subBlocoDestino"
                Layout.fillWidth: true
                visible: (screen.modo === MovimentacaoSubBlocoModel.TRANSFERIR_UNIT
                          || screen.modo === MovimentacaoSubBlocoModel.TRANSFERIR_UNITS) && screen.model.temSubvaos
                label: L.t("SubVão", "Vano", "SubBay")
                textoNenhum: screen.nenhum
                controller: screen.model.subBlocoDropdown
            }

            SearchableDropdown {
                objectName: "subBlocoDestinoNF"
                Layout.fillWidth: true
                visible: screen.modo === MovimentacaoSubBlocoModel.TRANSFERIR_NF && screen.model.temSubvaosDestino
                label: L.t("SubVão", "Vano", "SubBay")
                textoNenhum: screen.nenhum
                controller: screen.model.subBlocoDestinoDropdown
            }

            VoltarAosCartoes {
                visible: screen.modo !== MovimentacaoSubBlocoModel.ESCOLHA
                onClicked: screen.model.setMovimentacaoModo(MovimentacaoSubBlocoModel.ESCOLHA)
            }
        }

        BotaoConfirmar {
            Layout.alignment: Qt.AlignRight
            carregando: screen.model.transferindo
            onClicked: screen.model.confirmar()
        }
    }
}
