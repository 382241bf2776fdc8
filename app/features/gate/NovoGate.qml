pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.Gate

// Road and rail gate: the modal, a trip of it, one of its vehicles, the vehicle's schedule slot and gate times,
// and the two gate buttons. Every rule lives in NovoGateModel.
TelaFeature {
    id: screen

    objectName: "NovoGate"
    titulo: L.t("PORTÃO DE ENTRADA/SAÍDA", "PUERTA DE ENTRADA/SALIDA", "GATE IN/OUT")
    envio: model.envio

    readonly property NovoGateModel model: NovoGateModel {}
    readonly property string textoNenhum: L.t("Nenhum item selecionado", "Ningún elemento seleccionado",
                                              "No item selected")

    FormCard {
        anchors.fill: parent
        anchors.margins: 12

        SearchableDropdown {
            objectName: "modal"
            Layout.fillWidth: true
            enabled: screen.model.tipoViagemHabilitado
            label: "Modal"
            textoNenhum: screen.textoNenhum
            controller: screen.model.tipoViagemDropdown
        }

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

        // A train keeps no schedule: its row is gone, not blank.
        ReadOnlyField {
            objectName: "agendamento"
            Layout.fillWidth: true
            visible: !screen.model.isFerro
            label: L.t("Agendamento", "Programación", "Scheduling")
            text: screen.model.dataHoraAgenda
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
            rotuloGateIn: L.t("ENTRADA PORTÃO", "ENTRADA PUERTA", "GATE IN")
            rotuloGateOut: L.t("SAÍDA PORTÃO", "SALIDA PUERTA", "GATE OUT")
            gateInPronto: screen.model.gateInPronto
            gateOutPronto: screen.model.gateOutPronto
            processando: screen.model.processando
            onGateIn: screen.model.gateIn()
            onGateOut: screen.model.gateOut()
        }
    }
}
