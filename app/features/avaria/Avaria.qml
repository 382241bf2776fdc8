pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Avaria

// Unit damage report: the damage described once (the user's rights show the sections), the codes read into
// the list (a tap takes a code off), the block and CONFIRMAR, which reports each listed code. Every rule
// lives in AvariaModel.
TelaFeature {
    id: screen

    objectName: "Avaria"
    titulo: L.t("AVARIA", "AVERÍA", "DAMAGE")

    readonly property AvariaModel model: AvariaModel {}

    FormCard {
        anchors.fill: parent
        anchors.margins: 12

        SearchableDropdown {
            objectName: "avaria"
            Layout.fillWidth: true
            visible: screen.model.habilitarTipoAvaria
            label: L.t("Avaria", "Avería", "Damage")
            formaDialogo: true
            controller: screen.model.avariaDropdown
        }

        SearchableDropdown {
            objectName: "conformidade"
            Layout.fillWidth: true
            visible: screen.model.habilitarTipoNaoConformidade
            label: L.t("Não Conformidade", "No Conformidad", "Non-Compliance")
            formaDialogo: true
            controller: screen.model.conformidadeDropdown
        }

        SearchableDropdown {
            objectName: "responsavel"
            Layout.fillWidth: true
            label: L.t("Responsável", "Responsable", "Reporting Party")
            controller: screen.model.responsavelDropdown
        }

        RowLayout {
            Layout.fillWidth: true
            visible: screen.model.operacaoAvariaViagem
            spacing: 12

            SearchableDropdown {
                objectName: "operacao"
                Layout.fillWidth: true
                Layout.preferredWidth: 39
                label: L.t("Operação", "Operación", "Operation")
                controller: screen.model.operacaoDropdown
            }
            SearchableDropdown {
                objectName: "navio"
                Layout.fillWidth: true
                Layout.preferredWidth: 40
                visible: screen.model.operacaoEmbarque
                enabled: screen.model.temOperacao
                label: L.t("Navio", "Nave", "Vessel")
                textoNenhum: " "
                controller: screen.model.embarqueDropdown
            }
            SearchableDropdown {
                objectName: "viagem"
                Layout.fillWidth: true
                Layout.preferredWidth: 40
                visible: !screen.model.operacaoEmbarque
                enabled: screen.model.temOperacao
                label: L.t("Viagem", "Viaje", "Trip")
                controller: screen.model.viagemDropdown
            }
        }

        SearchableDropdown {
            objectName: "nivel"
            Layout.fillWidth: true
            visible: screen.model.nivelAvaria
            label: L.t("Nível", "Nivel", "Level")
            controller: screen.model.nivelDropdown
        }

        Input {
            objectName: "observacao"
            Layout.fillWidth: true
            visible: screen.model.observacaoAvaria
            multiline: true
            label: L.t("Observação", "Observación", "Observation")
            hint: L.t("Informe sobre esta avaria.", "Informe sobre esta avería.", "Inform about this damage.")
            text: screen.model.observacao
            onTextEdited: texto => screen.model.observacao = texto
        }

        UnitStandardInput {
            objectName: "unit"
            Layout.fillWidth: true
            uppercase: true
            controller: screen.model.unitController
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: Math.max(96, codigos.implicitHeight + 10)
            radius: 5
            color: "transparent"
            border.color: Material.accentColor

            Flow {
                id: codigos
                anchors.fill: parent
                anchors.margins: 5

                Repeater {
                    model: screen.model.units

                    delegate: ItemDelegate {
                        required property string modelData

                        objectName: "lida_" + modelData
                        text: modelData
                        onClicked: screen.model.removeUnit(modelData)
                        Accessible.name: L.t("Remover ", "Quitar ", "Remove ") + modelData
                    }
                }
            }
        }

        CheckBox {
            objectName: "mudarPosicao"
            text: L.t("Mudar Posição", "Cambiar Posición", "Change Position")
            checked: screen.model.mudarPosicao
            onToggled: screen.model.mudarPosicao = checked
            Accessible.name: text
        }

        SearchableDropdown {
            objectName: "bloco"
            Layout.preferredWidth: parent.width * 0.55
            label: L.t("Bloco", "Bloque", "Block")
            formaDialogo: true
            controller: screen.model.blocoDropdown
        }

        // At the card's foot once the form scrolls: a long list of codes does not push it out of view.
        rodape: BotaoConfirmar {
            Layout.alignment: Qt.AlignRight
            font.pixelSize: Application.font.pixelSize * 1.2
            carregando: screen.model.processando
            onClicked: screen.model.confirmar()
        }
    }
}
