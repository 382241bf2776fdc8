pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.Embarque

// Sequence loading: the operation, its hold, tier and sequence (and a plate where the user must give one),
// the figures of each, and the unit field into which the sequence's units are read. Every rule lives in
// EmbarqueModel; this page wires the fields to it.
TelaFeature {
    id: screen

    objectName: "Embarque"
    titulo: L.t("EMBARQUE", "EMBARQUE", "SHIPMENT")
    envio: model.envio

    readonly property EmbarqueModel model: EmbarqueModel {
        onFocoNaUnit: CampoDeLeitura.focarNaPaginaAtiva(unitField)
    }

    FormCard {
        id: card

        anchors.centerIn: parent
        width: parent.width * 0.9
        height: parent.height * 0.9

        NavioPorao {
            navio: screen.model.embarqueDropdown
            porao: screen.model.poraoDropdown
            bloqueado: screen.model.carregandoDados
            pesoPorao: 2

            Figura { objectName: "totalPorao"; label: "Total"; text: screen.model.resumo.textoTotalPorao }
            Figura { objectName: "saldoPorao"; label: L.t("Saldo", "Saldo", "Balance"); text: screen.model.resumo.textoSaldoPorao }
        }

        ReadOnlyField {
            objectName: "terno"
            Layout.fillWidth: true
            label: L.t("Terno", "Cuadrilla", "Shift")
            text: screen.model.resumo.textoTerno
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            SearchableDropdown {
                objectName: "tier"
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                label: L.t("Tier", "Camada", "Tier")
                controller: screen.model.tierDropdown
                enabled: !screen.model.carregandoDados
            }
            Figura { objectName: "totalTier"; label: "Total"; text: screen.model.resumo.textoTotalTier }
            Figura { objectName: "saldoTier"; label: L.t("Saldo", "Saldo", "Balance"); text: screen.model.resumo.textoSaldoTier }
        }

        SequenciaEmbarqueDropdown {
            controller: screen.model.sequenciaDropdown
        }

        SearchableDropdown {
            objectName: "placa"
            Layout.fillWidth: true
            visible: screen.model.exigePlaca
            label: L.t("Placa", "Patente", "Plate")
            controller: screen.model.placaDropdown
        }

        FigurasSequencia {
            modelo: screen.model
            rotuloDescricao: screen.model.rotuloDescricao
            comLeitura: false
        }

        // Below the scrolling form: what is read of the sequence and the unit field, in view while the units are
        // read, however short the window.
        rodape: [
            FigurasLeitura {
                modelo: screen.model
                rotuloSaldo: "Saldo"
            },
            UnitStandardInput {
                id: unitField
                objectName: "unit"
                Layout.fillWidth: true
                controller: screen.model.unitController
                // A code scanned while the sequence's confirmation is out waits its turn behind it, like any read.
                livreNoEnvio: true
                maximumLength: screen.model.validacaoMascara ? 10 : 30
                autofocus: true
            }
        ]
    }
}
