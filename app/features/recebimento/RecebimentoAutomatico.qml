pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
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
        onFocoNaUnit: CampoDeLeitura.focarNaPaginaAtiva(unitField)
        onCarrosselPara: (item) => grade.irPara(item)
    }

    FormCard {
        id: card

        anchors.fill: parent
        anchors.margins: 12

        SearchableDropdown {
            objectName: "bloco"
            Layout.fillWidth: true
            formaDialogo: true
            label: L.t("Bloco", "Bloque", "Block")
            controller: screen.model.blocoDropdown
        }

        EscolhasBuffer {
            Layout.fillWidth: true
            modelo: screen.model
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
                text: L.t("Lado A", "Lado A", "Side A") + " - " + screen.model.grade.quantidadeLadoA
                font.pixelSize: 16
                font.bold: true
            }

            Label {
                objectName: "ladoB"
                text: L.t("Lado B", "Lado B", "Side B") + " - " + screen.model.grade.quantidadeLadoB
                font.pixelSize: 16
                font.bold: true
            }
        }

        BotoesBuffer {
            Layout.fillWidth: true
            Layout.topMargin: 8
            modelo: screen.model
            larguraTela: screen.width
            alturaTela: screen.height
        }
    }
}
