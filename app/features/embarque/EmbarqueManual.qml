pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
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

    readonly property EmbarqueManualModel model: EmbarqueManualModel {
        onFocoNaUnit: unitField.forceActiveFocus()
    }

    FormCard {
        id: card

        anchors.centerIn: parent
        width: parent.width * 0.9
        height: parent.height * 0.9

        SearchableDropdown {
            objectName: "navio"
            Layout.fillWidth: true
            label: L.t("Navio", "Nave", "Vessel")
            controller: screen.model.embarqueDropdown
            enabled: !screen.model.carregandoDados
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            SearchableDropdown {
                objectName: "porao"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Porão", "Bodega", "Hold")
                controller: screen.model.poraoDropdown
                enabled: !screen.model.carregandoDados
            }
            SearchableDropdown {
                objectName: "tier"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Tier", "Camada", "Tier")
                controller: screen.model.tierDropdown
                enabled: !screen.model.carregandoDados
            }
        }

        SearchableDropdown {
            objectName: "sequencia"
            Layout.fillWidth: true
            label: L.t("Sequência", "Secuencia", "Sequence")
            controller: screen.model.sequenciaDropdown
            delegateEntrada: Component {
                SequenciaEmbarqueDelegate {
                    required titulo
                    required subtitulo
                    required habilitado
                    required selecionado
                    required destacada
                    required index
                }
            }
            delegateEscolhido: Component {
                SequenciaEmbarqueEscolhida {
                    required titulo
                    required subtitulo
                    required habilitado
                    required selecionado
                    required destacada
                    required index
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Figura { objectName: "remessa"; label: L.t("Remessa", "Entrega", "Shipment"); text: screen.model.textoRemessa }
            Figura { objectName: "progRemessa"; label: "Prog"; text: screen.model.textoProgRemessa }
            Figura { objectName: "saldoRemessa"; label: L.t("Saldo", "Saldo", "Balance"); text: screen.model.textoSaldoRemessa }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Figura { objectName: "carga"; label: L.t("Carga", "Carga", "Cargo"); text: screen.model.textoCarga }
            Figura {
                objectName: "descricao"
                Layout.preferredWidth: 2
                label: L.t("Descrição", "Descripción", "Description")
                text: screen.model.textoDescricao
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Figura { objectName: "lingada"; label: L.t("Lingada", "Eslingada", "Sling"); text: screen.model.textoLingada }
            // Read-only but enabled: a tap opens the sequence's readings.
            Figura {
                objectName: "lido"
                enabled: true
                label: L.t("Lido", "Leído", "Read")
                text: screen.model.textoLido
                suffixIcon: "list"
                onTapped: screen.model.abrirUnitsLidas()
                Accessible.role: Accessible.Button
                Accessible.name: label
                Accessible.onPressAction: screen.model.abrirUnitsLidas()
            }
            Figura { objectName: "saldoSequencia"; label: L.t("Saldo", "Saldo", "Balance"); text: screen.model.textoSaldoSequencia }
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
            maximumLength: screen.model.validacaoMascara ? 10 : 30
            autofocus: true
        }
    }
}
