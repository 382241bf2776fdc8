pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Gate

// Gate control by trip: the trip, what is known of its vehicle, its cargo operation and gate times, the
// geo-referenced gate and the two gate buttons. The clerk types nothing here; every rule lives in
// ControleGateModel.
TelaFeature {
    id: screen

    objectName: "ControleGate"
    titulo: L.t("CONTROLE DE GATE", "CONTROL DE GARITA", "GATE CONTROL")
    envio: model.envio

    readonly property ControleGateModel model: ControleGateModel {}
    readonly property string rotuloGate: L.t("GATE (Georreferenciamento)", "GATE (Georreferenciación)",
                                             "GATE (Georeferencing)")

    // Once a GATE IN is through, the keyboard goes on to the way out: the gate to leave by where one is
    // chosen, else GATE OUT. A refused one leaves it on GATE IN, to press again.
    property bool gateInPedido: false
    readonly property bool processando: model.processando
    onProcessandoChanged: if (!processando) aposOEnvio.restart()
    // After the press's own handling, which may still move the keyboard.
    Timer {
        id: aposOEnvio
        interval: 0
        onTriggered: screen.depoisDoGateIn()
    }
    function depoisDoGateIn() {
        if (!gateInPedido || screen.model.processando)
            return
        gateInPedido = false
        if (screen.model.entrada === "")
            return
        if (escolhaDoGate.visible)
            escolhaDoGate.forceActiveFocus(Qt.TabFocusReason)
        else
            botoesGate.focarGateOut()
    }

    // The chosen gate: its name alone.
    component GateEscolhido: Label {
        required property string titulo
        required property string subtitulo
        required property bool habilitado
        required property bool selecionado
        required property int index

        width: parent ? parent.width : implicitWidth
        text: titulo
        font.pixelSize: 15
        elide: Text.ElideRight
    }

    Component {
        id: gateEscolhido
        GateEscolhido {}
    }

    // A plate of the first invoice, on the white plates box: at least 100 wide, wider where the labels need it
    // (the Spanish ones do). An invoice without that plate shows nothing.
    component Placa: ReadOnlyField {
        Layout.fillWidth: true
        Layout.minimumWidth: 100
        Layout.preferredWidth: 100
        hint: ""
        Material.theme: Material.Light
        Material.background: "white"
    }

    FormCard {
        anchors.centerIn: parent
        width: parent.width * 0.9
        height: parent.height * 0.8

        SearchableDropdown {
            objectName: "viagem"
            Layout.fillWidth: true
            label: L.t("Agendamento", "Programación", "Scheduling")
            controller: screen.model.viagemDropdown
        }

        ReadOnlyField {
            objectName: "motorista"
            Layout.fillWidth: true
            // A train has no driver: its line stays blank so the fields below keep their place.
            opacity: screen.model.ferroviaria ? 0 : 1
            label: L.t("Motorista", "Conductor", "Driver")
            text: screen.model.motorista
        }

        ReadOnlyField {
            objectName: "notaFiscal"
            Layout.fillWidth: true
            visible: !screen.model.ferroviaria
            label: L.t("Nota Fiscal", "Guía", "Invoice")
            text: screen.model.notaFiscal
        }

        // The first invoice's plates, framed in the colour of how far its units are received.
        Item {
            Layout.fillWidth: true
            implicitHeight: placas.implicitHeight + 20

            Rectangle {
                objectName: "placas"
                anchors.fill: parent
                visible: screen.model.temNotas
                radius: 5
                color: "white"
                border.width: 2
                border.color: screen.model.corPlacas

                RowLayout {
                    id: placas
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.margins: 10
                    spacing: 10

                    Placa {
                        objectName: "placaCavalo"
                        label: L.t("Placa Cavalo", "Patente Tractocamión", "Tractor Unit Plate")
                        text: screen.model.placaCavalo
                    }

                    Placa {
                        objectName: "placaCarreta1"
                        label: L.t("Placa Carreta", "Patente Semirremolque", "Semi-Trailer Plate")
                        text: screen.model.placaCarreta1
                    }

                    Placa {
                        objectName: "placaCarreta2"
                        label: L.t("Placa Carreta", "Patente Semirremolque", "Semi-Trailer Plate")
                        text: screen.model.placaCarreta2
                    }
                }
            }
        }

        OperacaoGate {
            rotuloInicio: L.t("Inicio Operação", "Inicio Operación", "Operation Start")
            inicio: screen.model.inicioOperacao
            fim: screen.model.fimOperacao
        }

        EntradaSaidaGate {
            rotuloSaida: L.t("Saida", "Salida", "Exit")
            entrada: screen.model.entrada
            saida: screen.model.saida
        }

        SearchableDropdown {
            id: escolhaDoGate
            objectName: "gate"
            Layout.fillWidth: true
            visible: screen.model.gateVisivel
            label: screen.rotuloGate
            textoNenhum: screen.rotuloGate
            inabilitadasEsmaecidas: true
            controller: screen.model.gateDropdown
            delegateEscolhido: gateEscolhido
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: 8
        }

        // Under the form while it fits, at the card's foot once it scrolls, so they are in view however short
        // the window.
        rodape: BotoesGate {
            id: botoesGate
            gateInPronto: screen.model.gateInPronto
            gateOutPronto: screen.model.gateOutPronto
            processando: screen.model.processando
            onGateIn: {
                screen.gateInPedido = true
                screen.model.gateIn()
            }
            onGateOut: screen.model.gateOut()
        }
    }
}
