import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.Estorno

// Lot reversal: the destination block and lot, the unit's code (Enter sends nothing), an observation and the
// confirm button. Every rule lives in EstornoModel.
TelaFeature {
    id: screen

    objectName: "Estorno"
    titulo: L.t("ESTORNO", "REINTEGRO", "REVERSAL")
    envio: model.envio

    readonly property EstornoModel model: EstornoModel {
        onFocoNaUnit: CampoDeLeitura.focarNaPaginaAtiva(unitField)
    }
    readonly property string textoNenhum: L.t("Nenhum item selecionado", "Ningún elemento seleccionado",
                                              "No item selected")

    FormCard {
        anchors.fill: parent
        anchors.margins: 12

        SearchableDropdown {
            objectName: "bloco"
            Layout.fillWidth: true
            label: L.t("Bloco Destino", "Bloque de Destino", "Target Block")
            textoNenhum: screen.textoNenhum
            controller: screen.model.blocoDropdown
        }

        SearchableDropdown {
            objectName: "lote"
            Layout.fillWidth: true
            label: L.t("Quadra", "Cuadra", "Block Section")
            textoNenhum: screen.textoNenhum
            controller: screen.model.loteDropdown
        }

        UnitStandardInput {
            id: unitField
            objectName: "unit"
            Layout.fillWidth: true
            enabled: screen.model.unitHabilitada
            uppercase: true
            controller: screen.model.unitController
        }

        Input {
            objectName: "observacao"
            Layout.fillWidth: true
            multiline: true
            label: L.t("Observação", "Observación", "Observation")
            hint: L.t("Informe sobre este estorno.", "Informe sobre este reintegro.",
                      "Provide information about this reversal.")
            onTextEdited: texto => screen.model.observacao = texto
        }

        BotaoConfirmar {
            id: confirmar
            Layout.alignment: Qt.AlignRight
            font.pixelSize: Application.font.pixelSize * 1.2
            carregando: screen.model.processando
            onClicked: screen.model.confirmar()
        }
    }
}
