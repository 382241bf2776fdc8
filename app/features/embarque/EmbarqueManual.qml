pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.Embarque

// Manual sequence loading: the operation, hold, tier and sequence, the figures of the sequence, the ITV
// that carries it and the unit field. Every rule lives in EmbarqueManualModel; this page wires the fields
// to it.
TelaFeature {
    id: screen

    objectName: "EmbarqueManual"
    titulo: "EMBARQUE MANUAL"
    envio: model.envio

    readonly property EmbarqueManualModel model: EmbarqueManualModel {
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
            pesoPorao: 1

            SearchableDropdown {
                objectName: "tier"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Tier", "Camada", "Tier")
                controller: screen.model.tierDropdown
                enabled: !screen.model.carregandoDados
            }
        }

        SequenciaEmbarqueDropdown {
            controller: screen.model.sequenciaDropdown
        }

        FigurasSequencia {
            modelo: screen.model
        }

        SearchableDropdown {
            objectName: "itv"
            Layout.fillWidth: true
            label: "ITV"
            controller: screen.model.itvDropdown
            enabled: !screen.model.carregandoDados
        }

        // Below the scrolling figures: in view while the units are read, however short the window.
        rodape: UnitStandardInput {
            id: unitField
            objectName: "unit"
            Layout.fillWidth: true
            controller: screen.model.unitController
            // A code scanned while the sequence's confirmation is out waits its turn behind it, like any read.
            livreNoEnvio: true
            maximumLength: screen.model.validacaoMascara ? 10 : 30
            autofocus: true
        }
    }
}
