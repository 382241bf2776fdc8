pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Estorno

// Reversal into a block: the destination block and, under it, the buffer form for a block a bridge crane
// operates (section, tiers and side, the side's positions as a carousel with the cursor, the unit field, the
// side counts and the finalize button) or the plain form for any other (lot, unit, observation, confirm).
// Every rule lives in EstornoBraskModel.
TelaFeature {
    id: screen

    objectName: "EstornoBrask"
    titulo: L.t("ESTORNO", "REVERSIÓN", "REVERSAL")
    envio: model.envio

    readonly property EstornoBraskModel model: EstornoBraskModel {
        onFocoNaUnit: CampoDeLeitura.focarNaPaginaAtiva(unitBuffer)
        onFocoNaUnitSimples: CampoDeLeitura.focarNaPaginaAtiva(unitSimples)
        onCarrosselPara: (item) => grade.irPara(item)
    }
    readonly property string textoNenhum: L.t("Nenhum item selecionado", "Ningún ítem seleccionado",
                                              "No item selected")
    readonly property bool buffer: model.formulario === EstornoBraskModel.Buffer
    readonly property bool simples: model.formulario === EstornoBraskModel.Simples

    component ContagemLado: Label {
        horizontalAlignment: Text.AlignHCenter
        padding: 8
        font.pixelSize: 16
        font.bold: true
        background: Rectangle {
            radius: 5
            color: "transparent"
            border.width: 1
            border.color: AppTheme.materialTheme === Material.Dark ? ScreenColors.outlineDark : ScreenColors.outlineLight
        }
    }

    FormCard {
        anchors.fill: parent
        anchors.margins: 12

        SearchableDropdown {
            objectName: "bloco"
            Layout.fillWidth: true
            label: L.t("Bloco Destino", "Bloque Destino", "Target Block")
            textoNenhum: screen.textoNenhum
            controller: screen.model.blocoDropdown
        }

        // The buffer form.
        EscolhasBuffer {
            Layout.fillWidth: true
            visible: screen.buffer
            modelo: screen.model
            rotuloQuadra: L.t("Quadra", "Cuadra", "Block")
            textoNenhum: screen.textoNenhum
        }

        GradeBuffer {
            id: grade
            objectName: "grade"
            Layout.fillWidth: true
            visible: screen.buffer
            model: screen.model
            larguraTela: screen.width
            circular: false
        }

        UnitStandardInput {
            id: unitBuffer
            objectName: "unit"
            Layout.fillWidth: true
            visible: screen.buffer
            controller: screen.model.unitController
            uppercase: true
        }

        RowLayout {
            Layout.fillWidth: true
            visible: screen.buffer
            spacing: 12

            Item { Layout.fillWidth: true }
            ContagemLado {
                objectName: "ladoA"
                Layout.preferredWidth: screen.width * 0.38
                text: L.t("Lado A", "Lado A", "Side A") + " - " + screen.model.grade.quantidadeLadoA
            }
            ContagemLado {
                objectName: "ladoB"
                Layout.preferredWidth: screen.width * 0.38
                text: L.t("Lado B", "Lado B", "Side B") + " - " + screen.model.grade.quantidadeLadoB
            }
            Item { Layout.fillWidth: true }
        }

        BotoesBuffer {
            Layout.fillWidth: true
            Layout.topMargin: 8
            visible: screen.buffer
            modelo: screen.model
            larguraTela: screen.width
            alturaTela: screen.height
            textoFinalizar: L.t("Finalizar Buffer", "Finalizar Buffer", "Finalize Buffer")
            textoDesfinalizar: L.t("Desfinalizar Buffer", "Desfinalizar Buffer", "Unfinalize Buffer")
        }

        // The plain form.
        SearchableDropdown {
            objectName: "lote"
            Layout.fillWidth: true
            visible: screen.simples
            label: L.t("Lote", "Lote", "Batch")
            textoNenhum: screen.textoNenhum
            controller: screen.model.loteDropdown
        }

        UnitStandardInput {
            id: unitSimples
            objectName: "unitSimples"
            Layout.fillWidth: true
            visible: screen.simples
            enabled: screen.model.unitHabilitada
            uppercase: true
            controller: screen.model.unitSimplesController
        }

        Input {
            objectName: "observacao"
            Layout.fillWidth: true
            visible: screen.simples
            multiline: true
            label: L.t("Observação", "Observación", "Observation")
            hint: L.t("Informe sobre este estorno.", "Informe sobre esta reversión.", "Informe sobre este estorno.")
            onTextEdited: texto => screen.model.observacao = texto
        }

        BotaoConfirmar {
            objectName: "confirmar"
            Layout.alignment: Qt.AlignRight
            visible: screen.simples
            font.pixelSize: Application.font.pixelSize * 1.2
            carregando: screen.model.processando
            onClicked: screen.model.confirmar()
        }
    }
}
