import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Embarque

// Break-bulk loading: voyage, destination port, cargo line, block and sub-block, the truck and its gate-in,
// then the quantity and the gate-out gate. Each control opens once the one before it is chosen; every rule
// lives in EmbarqueCargaSoltaModel and its parts (the cargo line, the yard origin, the truck).
TelaFeature {
    id: screen

    objectName: "EmbarqueCargaSolta"
    titulo: L.t("EMBARQUE CARGA SOLTA", "EMBARQUE CARGA SUELTA", "LOOSE CARGO SHIPMENT")
    envio: model.envio

    readonly property EmbarqueCargaSoltaModel model: EmbarqueCargaSoltaModel {}

    FormCard {
        id: card

        anchors.centerIn: parent
        width: parent.width * 0.9
        height: parent.height * 0.85

        SearchableDropdown {
            objectName: "viagem"
            Layout.fillWidth: true
            label: L.t("Viagem", "Viaje", "Voyage")
            placeholder: L.t("Selecione Viagem", "Seleccione Viaje", "Select Voyage")
            controller: screen.model.carga.viagemDropdown
        }

        SearchableDropdown {
            objectName: "porto"
            Layout.fillWidth: true
            label: L.t("Porto Destino", "Puerto Destino", "Port Destination")
            placeholder: L.t("Selecione Porto", "Seleccione Puerto", "Select Port")
            controller: screen.model.carga.portoDropdown
            enabled: screen.model.portoHabilitado
        }

        SearchableDropdown {
            objectName: "usCargo"
            Layout.fillWidth: true
            label: "US"
            placeholder: L.t("Selecione US", "Seleccione US", "Select US")
            controller: screen.model.carga.usCargoDropdown
            enabled: screen.model.usCargoHabilitado
        }

        ReadOnlyField {
            objectName: "produto"
            Layout.fillWidth: true
            label: L.t("Produto", "Producto", "Product")
            text: screen.model.carga.produtoController
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            ReadOnlyField {
                objectName: "total"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: "Total"
                text: screen.model.carga.totalController
            }

            ReadOnlyField {
                objectName: "saldoCarga"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Saldo", "Saldo", "Balance")
                text: screen.model.carga.saldoCargaController
            }
        }

        SearchableDropdown {
            objectName: "quadra"
            Layout.fillWidth: true
            label: L.t("Quadra", "Cuadra", "Block")
            placeholder: L.t("Selecione a Quadra", "Seleccione Cuadra", "Select Block")
            controller: screen.model.origem.quadraDropdown
            enabled: screen.model.quadraHabilitada
        }

        SearchableDropdown {
            objectName: "subQuadra"
            Layout.fillWidth: true
            visible: screen.model.quadraEscolhida
            label: L.t("Subquadra", "SubCuadra", "SubBlock")
            placeholder: L.t("Selecione a Sub Quadra", "Seleccione Sub Cuadra", "Select Sub Block")
            controller: screen.model.origem.subQuadraDropdown
        }

        SearchableDropdown {
            objectName: "placa"
            Layout.fillWidth: true
            label: L.t("Placa", "Patente", "Plate")
            placeholder: L.t("Selecione Placa", "Seleccione Patente", "Select Plate")
            controller: screen.model.caminhao.placaDropdown
            enabled: screen.model.subQuadraEscolhida
        }

        // The truck's gate state: until it loads, GATE IN cannot tell a truck inside from one without a gate-in.
        Carregamento {
            objectName: "cargaGate"
            Layout.fillWidth: true
            estado: screen.model.caminhao.cargaGate
        }

        SearchableDropdown {
            objectName: "gateIn"
            Layout.fillWidth: true
            label: "Gate In"
            placeholder: L.t("Selecione um GateIn", "Seleccione un GateIn", "Select Gate In")
            controller: screen.model.caminhao.gateInDropdown
            enabled: screen.model.gateInHabilitado
        }

        RaisedButton {
            objectName: "gateInBotao"
            Layout.fillWidth: true
            text: "GATE IN"
            // Qt 6.4's type information has no Qt.application.font.
            // qmllint disable
            font.pixelSize: Qt.application.font.pixelSize * 1.2
            // qmllint enable
            enabled: screen.model.gateInHabilitado
            onClicked: screen.model.caminhao.realizarGateIn()
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            ReadOnlyField {
                objectName: "saldoSubQuadra"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Saldo", "Saldo", "Balance")
                text: screen.model.origem.saldoSubQuadraController
            }

            InputNumber {
                objectName: "quantidade"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Quantidade", "Cantidad", "Quantity")
                hint: label
                text: screen.model.quantidadeController
                enabled: screen.model.subQuadraEscolhida
                onTextEdited: (texto) => screen.model.setQuantidade(texto)
            }
        }

        SearchableDropdown {
            objectName: "gateOut"
            Layout.fillWidth: true
            label: "Gate Out"
            placeholder: L.t("Selecione um GateOut", "Seleccione un GateOut", "Select Gate Out")
            controller: screen.model.caminhao.gateOutDropdown
            enabled: screen.model.gateOutHabilitado
        }

        RaisedButton {
            id: confirmar

            readonly property string legenda: L.t("CONFIRMAR", "CONFIRMAR", "CONFIRM")

            objectName: "confirmar"
            Layout.alignment: Qt.AlignRight
            Layout.preferredWidth: Math.max(implicitWidth, 160)
            text: screen.model.processando ? "" : legenda
            // Qt 6.4's type information has no Qt.application.font.
            // qmllint disable
            font.pixelSize: Qt.application.font.pixelSize * 1.2
            // qmllint enable
            onClicked: screen.model.confirmar()
            Accessible.name: legenda

            BusyIndicator {
                anchors.centerIn: parent
                height: parent.height - 8
                width: height
                visible: screen.model.processando
                running: visible
                Material.accent: "white"
            }
        }
    }
}
