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

    readonly property NovoGateModel model: NovoGateModel {}
    readonly property string textoNenhum: L.t("Nenhum item selecionado", "Ningún elemento seleccionado",
                                              "No item selected")

    Component {
        id: veiculoNaLista
        VeiculoNaLista {
            required titulo
            required subtitulo
            required habilitado
            required selecionado
            required index
            required extras
        }
    }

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

        SearchableDropdown {
            objectName: "veiculo"
            Layout.fillWidth: true
            enabled: screen.model.veiculoHabilitado
            label: L.t("Veículo", "Vehículo", "Vehicle")
            textoNenhum: screen.textoNenhum
            controller: screen.model.veiculoDropdown
            delegateEntrada: veiculoNaLista
        }

        // A train keeps no schedule: its row is gone, not blank.
        ReadOnlyField {
            objectName: "agendamento"
            Layout.fillWidth: true
            visible: !screen.model.isFerro
            label: L.t("Agendamento", "Programación", "Scheduling")
            text: screen.model.dataHoraAgenda
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 16

            ReadOnlyField {
                objectName: "entrada"
                Layout.fillWidth: true
                label: L.t("Entrada", "Entrada", "Entry")
                text: screen.model.entrada
            }

            ReadOnlyField {
                objectName: "saida"
                Layout.fillWidth: true
                label: L.t("Saída", "Salida", "Exit")
                text: screen.model.saida
            }
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: 8
        }

        // GATE IN at the left, GATE OUT at the right, each 40 % of the row.
        Item {
            Layout.fillWidth: true
            implicitHeight: gateIn.implicitHeight

            BotaoPronto {
                id: gateIn
                objectName: "gateIn"
                anchors.left: parent.left
                width: parent.width * 0.4
                rotulo: L.t("ENTRADA PORTÃO", "ENTRADA PUERTA", "GATE IN")
                pronto: screen.model.gateInPronto
                processando: screen.model.processando
                onClicked: screen.model.gateIn()
            }

            BotaoPronto {
                objectName: "gateOut"
                anchors.right: parent.right
                width: parent.width * 0.4
                rotulo: L.t("SAÍDA PORTÃO", "SALIDA PUERTA", "GATE OUT")
                pronto: screen.model.gateOutPronto
                processando: screen.model.processando
                onClicked: screen.model.gateOut()
            }
        }
    }
}
