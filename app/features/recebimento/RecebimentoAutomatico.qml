pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Recebimento

// Automatic (buffer-in) receiving: block, section, tiers and side, the side's positions as a carousel of
// tier cells with the cursor, the unit field, the invoice of the last read, the side counts and the
// finalize button. Every rule lives in RecebimentoAutomaticoModel.
TelaFeature {
    id: screen

    objectName: "RecebimentoAutomatico"
    titulo: L.t("RECEBIMENTO AUTOMATICO", "RECEPCIÓN AUTOMÁTICA", "AUTOMATIC RECEIPT")

    readonly property RecebimentoAutomaticoModel model: RecebimentoAutomaticoModel {
        onFocoNaUnit: unitField.forceActiveFocus()
        onCarrosselPara: (item) => grade.irPara(item)
    }

    // The section's chosen value: its number only, as its entries add the kind of buffer.
    component QuadraEscolhida: Label {
        required property string titulo
        required property string subtitulo
        required property bool habilitado
        required property bool selecionado
        required property int index
        required property var extras

        width: parent ? parent.width : implicitWidth
        text: extras.escolhido ?? titulo
        font.pixelSize: 15
        elide: Text.ElideRight
    }

    Component {
        id: quadraEscolhida
        QuadraEscolhida {}
    }

    FormCard {
        id: card

        anchors.fill: parent
        anchors.margins: 12

        // The progress bar keeps its room when idle, so the page does not jump.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 10
            color: screen.model.emProcesso ? "white" : "transparent"
            ProgressBar {
                anchors.fill: parent
                visible: screen.model.emProcesso
                indeterminate: true
                Material.accent: ScreenColors.info
                Accessible.name: L.t("Carregando", "Cargando", "Loading")
            }
        }

        SearchableDropdown {
            objectName: "bloco"
            Layout.fillWidth: true
            formaDialogo: true
            label: L.t("Bloco", "Bloque", "Block")
            controller: screen.model.blocoDropdown
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            SearchableDropdown {
                objectName: "quadra"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                formaDialogo: true
                label: L.t("Quadra", "Cuadra", "Block Section")
                controller: screen.model.quadraDropdown
                delegateEscolhido: quadraEscolhida
            }

            SearchableDropdown {
                objectName: "tiers"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                formaDialogo: true
                label: L.t("Tiers", "Camadas", "Tiers")
                controller: screen.model.tiersDropdown
            }

            SearchableDropdown {
                objectName: "lado"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                formaDialogo: true
                label: L.t("Lado", "Lado", "Side")
                controller: screen.model.ladoDropdown
            }
        }

        GradeBuffer {
            id: grade
            objectName: "grade"
            Layout.fillWidth: true
            model: screen.model
            larguraTela: screen.width
        }

        UnitStandardInput {
            id: unitField
            objectName: "unit"
            Layout.fillWidth: true
            controller: screen.model.unitController
            uppercase: true
            enabled: !screen.model.editandoUnit
            readOnly: screen.model.editandoUnit
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            ReadOnlyField {
                objectName: "notaFiscal"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Nota Fiscal", "Guía", "Invoice")
                text: screen.model.numeroNfController
            }

            ReadOnlyField {
                objectName: "saldo"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Saldo", "Saldo", "Balance")
                text: screen.model.saldoController
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 24

            Label {
                objectName: "ladoA"
                text: L.t("Lado A", "Lado A", "Side A") + " - " + screen.model.quantidadeLadoA
                font.pixelSize: 16
                font.bold: true
            }

            Label {
                objectName: "ladoB"
                text: L.t("Lado B", "Lado B", "Side B") + " - " + screen.model.quantidadeLadoB
                font.pixelSize: 16
                font.bold: true
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 12

            Item { Layout.fillWidth: true }

            RaisedButton {
                objectName: "voltarTela"
                Layout.preferredWidth: screen.width * 0.4
                Layout.preferredHeight: Math.max(40, screen.height * 0.05)
                fill: AppTheme.unmetColor
                font.pixelSize: 20
                text: L.t("Voltar", "Volver", "Back")
                onClicked: UiPort.voltar()
            }

            // Grey is not disabled: pressing it asks to reset the buffer.
            RaisedButton {
                objectName: "finalizar"
                readonly property int estado: screen.model.botaoFinalizar
                Layout.preferredWidth: screen.width * 0.4
                Layout.preferredHeight: Math.max(40, screen.height * 0.05)
                fill: estado === 1 ? AppTheme.metColor : estado === 2 ? ScreenColors.pending : ScreenColors.neutral
                font.pixelSize: 20
                text: estado >= 2 ? L.t("Desfinalizar Buffer", "Desfinalizar Buffer", "Unfinish Buffer")
                                  : L.t("Finalizar Buffer", "Finalizar Buffer", "Finish Buffer")
                onClicked: screen.model.pressionarFinalizar()
            }

            Item { Layout.fillWidth: true }
        }
    }
}
