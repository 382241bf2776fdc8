pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik
import Dromik.Recebimento

// The bay receiving hub: the bay and its sub-bays, then the mode cards of the user's rights or the form of
// the chosen mode, and "CONFIRMAR", which stores the whole invoice. Every rule lives in
// RecebimentoSubBlocoModel; this page wires the fields to it.
TelaFeature {
    id: screen

    objectName: "RecebimentoSubBloco"
    titulo: L.t("RECEBIMENTO", "RECEPCIÓN", "RECEIPT")
    envio: model.envio

    readonly property RecebimentoSubBlocoModel model: RecebimentoSubBlocoModel {
        onFocoNaUnit: CampoDeLeitura.focarNaPaginaAtiva(unitField)
    }
    readonly property bool mostraCartoes: !model.selecionarNota && !model.coletarUnit

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        FormCard {
            id: card

            Layout.fillWidth: true
            Layout.fillHeight: true

            NiveisSubBloco {
                Layout.fillWidth: true
                cadeia: screen.model.cadeia
                rotuloBloco: L.t("Vão", "Bodega", "Bay")
                rotuloSubBloco: L.t("SubVão", "Vano", "SubBay")
            }

            // Rows that come and go stand in a positioner, not in the layout: a layout of this Qt keeps a removed row
            // until its next polish, and a resize before then reads it freed.
            Column {
                id: cartoes
                Layout.fillWidth: true
                visible: cartoesModo.count > 0
                spacing: 14

                Repeater {
                    id: cartoesModo
                    model: screen.mostraCartoes ? screen.model.cartoes : []

                    CartaoModo {
                        required property string modelData
                        required property int index
                        readonly property bool escolheNota: modelData === "selecionarNota"

                        objectName: "cartao-" + modelData + "-" + index
                        width: cartoes.width
                        iconName: escolheNota ? "receipt_long" : "qr_code_scanner"
                        titulo: escolheNota ? L.t("Selecionar Nota", "Seleccionar Guía", "Select Invoice")
                              : modelData === "coletarUnit" ? L.t("Coletar Unit", "Recolectar Unit", "Collect Unit")
                              : L.t("Recebimento Unitário", "Recepción Unitaria", "Unit Receipt")
                        descricao: escolheNota
                                   ? L.t("Escolha uma nota para associar ao vão",
                                         "Elija una guía para asociar a la bodega",
                                         "Choose an invoice to associate with the bay")
                                   : modelData === "coletarUnit"
                                     ? L.t(
                                           "Faça a leitura de uma Unit e os dados de NF serão buscados automaticamente",
                                           "Escanee una Unit y los datos de la GD se buscarán automáticamente",
                                           "Scan a Unit and NF data will be fetched automatically")
                                     : L.t("Faça a leitura das units de uma Nota Fiscal", "Escanee units de una Guía",
                                           "Scan units from an Invoice")
                        onClicked: screen.model.abrirCartao(modelData)
                    }
                }
            }

            SelecionarNotaForm {
                Layout.fillWidth: true
                visible: screen.model.selecionarNota
                model: screen.model
            }

            UnitStandardInput {
                id: unitField
                objectName: "unit"
                Layout.fillWidth: true
                visible: screen.model.coletarUnit
                controller: screen.model.unitController
                uppercase: true
            }

            VoltarAosCartoes {
                visible: screen.model.coletarUnit
                onClicked: screen.model.limparEscolha()
            }
        }

        BotaoConfirmar {
            Layout.alignment: Qt.AlignRight
            carregando: screen.model.loading
            onClicked: screen.model.confirmar()
        }
    }
}
