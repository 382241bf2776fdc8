pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Movimentacao

// Mass lot movement: the units read into a box (a tap takes one out), the lot of their product, and the
// confirm button that moves them all in one request. Every rule lives in MovimentacaoEmMassaModel.
TelaFeature {
    id: screen

    objectName: "MovimentacaoEmMassa"
    titulo: L.t("MOVIMENTAÇÃO", "MOVIMIENTO", "MOVEMENT")
    envio: model.envio

    readonly property MovimentacaoEmMassaModel model: MovimentacaoEmMassaModel {}
    readonly property bool escuro: AppTheme.materialTheme === Material.Dark

    FormCard {
        anchors.fill: parent
        anchors.margins: 12

        UnitStandardInput {
            objectName: "unit"
            Layout.fillWidth: true
            uppercase: true
            // Codes read while a movement is out join the list after its answer: the movement took its list
            // at the press.
            livreNoEnvio: true
            controller: screen.model.unitController
        }

        Rectangle {
            objectName: "listaUnits"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(80, screen.height * 0.2)
            color: "transparent"
            radius: 5
            border.color: screen.escuro ? AppTheme.dark.highlight : AppTheme.light.highlight

            Flickable {
                id: rolagemUnits
                anchors.fill: parent
                anchors.margins: 8
                contentHeight: codigos.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                Flow {
                    id: codigos
                    width: rolagemUnits.width
                    // Centred: the lines stay within the widest one, which is moved to the middle.
                    x: Math.max(0, (rolagemUnits.width - childrenRect.width) / 2)
                    spacing: 12

                    Repeater {
                        model: screen.model.listaUnits

                        delegate: ItemDelegate {
                            required property string modelData
                            objectName: "unit-" + modelData
                            text: modelData
                            padding: 4
                            Accessible.name: L.t("Remover ", "Quitar ", "Remove ") + modelData
                            onClicked: screen.model.removeUnit(modelData)
                        }
                    }
                }
            }
        }

        SearchableDropdown {
            objectName: "lote"
            Layout.fillWidth: true
            enabled: screen.model.loteHabilitado
            label: L.t("Lote", "Lote", "Batch")
            textoNenhum: L.t("Nenhum item selecionado", "Ningún elemento seleccionado", "No item selected")
            controller: screen.model.loteDropdown
        }

        BotaoConfirmar {
            Layout.alignment: Qt.AlignRight
            font.pixelSize: Application.font.pixelSize * 1.2
            carregando: screen.model.processando
            onClicked: screen.model.confirmar()
        }
    }
}
