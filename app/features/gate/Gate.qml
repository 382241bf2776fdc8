pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.Gate

// Gate in/out: a trip, one of its vehicles, what is known of the vehicle and the two gate buttons. Every
// rule lives in GateModel.
TelaFeature {
    id: screen

    objectName: "Gate"
    titulo: L.t("GATE IN/OUT", "PUERTA DE ENTRADA/SALIDA", "GATE IN/OUT")
    envio: model.envio

    readonly property GateModel model: GateModel {}
    readonly property string textoNenhum: L.t("Nenhum item selecionado", "Ningún elemento seleccionado",
                                              "No item selected")

    FormCard {
        anchors.fill: parent
        anchors.margins: 12

        SearchableDropdown {
            objectName: "viagem"
            Layout.fillWidth: true
            enabled: screen.model.viagemHabilitada
            label: L.t("Viagem", "Viaje", "Voyage")
            textoNenhum: screen.textoNenhum
            controller: screen.model.viagemDropdown
        }

        VeiculoDropdown {
            enabled: screen.model.veiculoHabilitado
            textoNenhum: screen.textoNenhum
            controller: screen.model.veiculoDropdown
        }

        ReadOnlyField {
            objectName: "motorista"
            Layout.fillWidth: true
            // A train has no driver to show; its line stays so the fields below keep their place.
            opacity: screen.model.ferroviaria ? 0 : 1
            label: L.t("Motorista", "Conductor", "Driver")
            text: screen.model.motorista
        }

        ReadOnlyField {
            objectName: "placas"
            Layout.fillWidth: true
            label: L.t("Placas", "Patentes", "Plates")
            text: screen.model.placas
        }

        OperacaoGate {
            inicio: screen.model.inicioOperacao
            fim: screen.model.fimOperacao
        }

        EntradaSaidaGate {
            entrada: screen.model.entrada
            saida: screen.model.saida
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: 8
        }

        BotoesGate {
            gateInPronto: screen.model.gateInPronto
            gateOutPronto: screen.model.gateOutPronto
            processando: screen.model.processando
            onGateIn: screen.model.gateIn()
            onGateOut: screen.model.gateOut()
        }
    }
}
