pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Recebimento

// Planned receiving: customer, plate and planned invoice, its planned figures, the bay and sub-bay for an
// invoice without planning, and the confirmation. Every rule lives in RecebimentoPlanejadoModel.
TelaFeature {
    id: screen

    objectName: "RecebimentoPlanejado"
    titulo: L.t("RECEBIMENTO", "RECEPCIÓN PLANIFICADA", "RECEIPT")
    envio: model.envio

    readonly property RecebimentoPlanejadoModel model: RecebimentoPlanejadoModel {}

    // An entry of a list, or its chosen value, drawn as a badge tile from the entry's texts and the extras
    // the model gave it.
    component EntradaComSelo: TileSeloResponsivo {
        id: entrada

        required titulo
        required property string subtitulo
        required habilitado
        required selecionado
        required property int index
        required property var extras
        // The chosen value shows its one chosen line, unframed and without inner margin.
        property bool comoEscolhido: false

        width: ListView.view ? ListView.view.width - 16 : (parent ? parent.width : implicitWidth)
        x: ListView.view ? 8 : 0
        linhas: !comoEscolhido ? (extras.linhas ?? [])
                : extras.linhasEscolhidas ?? (extras.linhaEscolhida ? [extras.linhaEscolhida] : [])
        lotes: comoEscolhido ? "" : (extras.lotes ?? "")
        aviso: comoEscolhido ? "" : (extras.aviso ?? "")
        corAviso: extras.corAviso ?? ScreenColors.warning
        selo: extras.selo ?? ""
        corSelo: extras.corSelo ?? ScreenColors.info
        marca: extras.marca ?? ""
        corMarca: extras.corMarca ?? "black"
        emoldurado: !comoEscolhido
        semMargem: comoEscolhido
    }

    Component {
        id: entradaTile
        EntradaComSelo {}
    }

    Component {
        id: escolhidoTile
        EntradaComSelo { comoEscolhido: true }
    }

    FormCard {
        id: card

        anchors.fill: parent
        anchors.margins: 12

        SearchableDropdown {
            objectName: "cliente"
            Layout.fillWidth: true
            label: L.t("Selecione o Cliente", "Seleccione el Cliente", "Select Customer")
            controller: screen.model.clienteDropdown
        }

        SearchableDropdown {
            objectName: "placa"
            Layout.fillWidth: true
            enabled: screen.model.temCliente
            label: L.t("Selecione a Placa", "Seleccione la Patente", "Select Plate")
            controller: screen.model.placaDropdown
        }

        SearchableDropdown {
            objectName: "nf"
            Layout.fillWidth: true
            enabled: screen.model.temPlaca
            label: L.t("Selecione o Veículo", "Seleccione el Vehículo", "Select Vehicle")
            controller: screen.model.nfDropdown
            delegateEntrada: entradaTile
            delegateEscolhido: escolhidoTile
        }

        ReadOnlyField {
            objectName: "viagem"
            Layout.fillWidth: true
            label: L.t("Viagem Planejada", "Viaje Planificado", "Planned Trip")
            text: screen.model.viagemController
        }

        ReadOnlyField {
            objectName: "produto"
            Layout.fillWidth: true
            label: L.t("Produto Planejado", "Producto Planificado", "Planned Product")
            text: screen.model.produtoController
        }

        ReadOnlyField {
            objectName: "lote"
            Layout.fillWidth: true
            label: L.t("Lote Planejado", "Lote Planificado", "Planned Batch")
            text: screen.model.loteController
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            ReadOnlyField {
                objectName: "quantidade"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Quantidade Planejada", "Cantidad Planificada", "Planned Quantity")
                text: screen.model.quantidadeController
            }

            ReadOnlyField {
                objectName: "modal"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: "Modal"
                text: screen.model.modalController
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            visible: screen.model.mostrarVaoPlanejado

            ReadOnlyField {
                objectName: "vaoPlanejado"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Vão Planejado", "Bodega Planificada", "Planned Bay")
                text: screen.model.vaoController
            }

            ReadOnlyField {
                objectName: "subVaoPlanejado"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("SubVão Planejado", "Vano Planificado", "Planned Sub-Bay")
                text: screen.model.subVaoController
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            visible: !screen.model.mostrarVaoPlanejado

            SearchableDropdown {
                objectName: "vao"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                label: L.t("Selecione o Vão", "Seleccione la Bodega", "Select Bay")
                controller: screen.model.destino.vaoDropdown
                delegateEntrada: entradaTile
                delegateEscolhido: escolhidoTile
            }

            SearchableDropdown {
                objectName: "subVao"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                enabled: screen.model.destino.temBloco
                label: L.t("Selecione o SubVão", "Seleccione el Vano", "Select Sub-Bay")
                controller: screen.model.destino.subVaoDropdown
                delegateEntrada: entradaTile
                delegateEscolhido: escolhidoTile
            }
        }

        Carregamento {
            objectName: "carregandoNf"
            Layout.fillWidth: true
            // Takes no room while the invoice's data is in.
            visible: screen.model.carregandoNf
            estado: screen.model.destino.carga
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 12

            CustomBackButton {
                objectName: "voltarTela"
                onClicked: UiPort.voltar()
            }

            RaisedButton {
                id: confirmar
                objectName: "confirmar"
                Layout.fillWidth: true
                readonly property string rotulo: L.t("CONFIRMAR RECEBIMENTO", "CONFIRMAR RECEPCIÓN", "CONFIRM RECEIPT")
                text: screen.model.enviando ? "" : rotulo
                Accessible.name: rotulo
                enabled: screen.model.podeConfirmar && !screen.model.enviando && !screen.model.carregandoNf
                onClicked: screen.model.confirmar()

                BusyIndicator {
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    visible: screen.model.enviando
                    running: visible
                    Material.accent: "white"
                }
            }
        }
    }
}
