pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Consolidacao

// The plain consolidation: a delivery line, the container's number, tare, MGW and seal as typed, and
// CONFIRMAR CONSOLIDADO. Every rule lives in the model.
TelaFeature {
    id: screen

    objectName: "ConsolidacaoScreen"
    titulo: L.t("CONSOLIDADO", "CONSOLIDADO", "CONSOLIDATED")
    envio: model.envio
    consultaUnitAtiva: false
    // The plan's purple, as on a line's priority badge (CartaoLinhaPlano).
    readonly property color roxo: ScreenColors.priority

    readonly property ConsolidacaoModel model: ConsolidacaoModel {}

    FormCard {
        anchors.centerIn: parent
        width: screen.width * 0.9
        height: screen.height * 0.8

        SearchableDropdown {
            objectName: "linha"
            Layout.fillWidth: true
            label: L.t("Planejamento de Consolidação", "Planimetría de Consolidado", "Consolidation Planning")
            placeholder: L.t("Selecione um booking", "Seleccione una reserva", "Select a booking")
            controller: screen.model.linhas
            delegateEntrada: cartaoLinha
            delegateEscolhido: cartaoLinha
        }

        Input {
            objectName: "numeroContainer"
            recebeLeitura: true
            Layout.fillWidth: true
            label: L.t("Nº Contêiner", "Nº Contenedor", "Container No")
            hint: label
            suffixIcon: "keyboard"
            text: screen.model.container
            onTextEdited: texto => screen.model.container = texto
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            Input {
                objectName: "tara"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Tara do Contêiner (ton)", "Tara del Contenedor (ton)", "Container Tare (ton)")
                hint: label
                suffixIcon: "scale"
                text: screen.model.tara
                onTextEdited: texto => screen.model.tara = texto
            }
            Input {
                objectName: "mgw"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: "MGW (ton)"
                hint: label
                suffixIcon: "fitness_center"
                text: screen.model.mgw
                onTextEdited: texto => screen.model.mgw = texto
            }
        }

        Input {
            objectName: "selo"
            recebeLeitura: true
            Layout.fillWidth: true
            label: L.t("Selo de Exportação", "Sello de Exportación", "Export Seal")
            hint: label
            suffixIcon: "qr_code_scanner"
            text: screen.model.selo
            onTextEdited: texto => screen.model.selo = texto
        }

        RaisedButton {
            objectName: "confirmarConsolidado"
            Layout.fillWidth: true
            enabled: screen.model.podeConfirmar
            text: screen.model.carregando ? "" : rotulo
            Accessible.name: rotulo
            onClicked: screen.model.confirmarConsolidado()
            readonly property string rotulo: L.t("CONFIRMAR CONSOLIDADO", "CONFIRMAR CONSOLIDADO",
                                                 "CONFIRM CONSOLIDATION")
            BusyIndicator {
                anchors.centerIn: parent
                width: 28
                height: 28
                running: screen.model.carregando
                visible: running
                Material.accent: "white"
            }
        }

        CaixaPendencias {
            objectName: "pendencias"
            Layout.fillWidth: true
            textos: screen.model.pendencias
        }
    }

    Component {
        id: cartaoLinha
        CartaoLinha {}
    }

    // A delivery line of the plan: priority, booking, sub-bay and bay; containers, units and lot; delivery
    // and balance; client and product; vessel and destination.
    component CartaoLinha: CartaoLinhaPlano {
        id: linha

        required titulo
        required subtitulo
        required habilitado
        required selecionado
        required index
        required extras

        mostrarVaos: true

        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            Icon { name: "inventory_2"; size: 16; color: ScreenColors.info }
            Label { text: linha.extras.containers ?? "" }
            Label { Layout.fillWidth: true; text: linha.extras.unidades ?? ""; color: AppTheme.successColor }
            Icon { name: "label"; size: 16; color: ScreenColors.warning }
            Label { text: linha.extras.lote ?? "" }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            Icon { name: "inventory_2"; size: 16; color: screen.roxo }
            Label { Layout.fillWidth: true; text: linha.extras.entrega ?? ""; elide: Text.ElideRight }
            Icon { name: "calendar_today"; size: 16; color: ScreenColors.warning }
            Label { text: linha.extras.saldo ?? ""; color: ScreenColors.warning; font.bold: true }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            Icon { name: "person"; size: 16; color: ScreenColors.neutral }
            Label { Layout.fillWidth: true; Layout.preferredWidth: 1; text: linha.extras.cliente ?? ""; elide: Text.ElideRight }
            Icon { name: "category"; size: 16; color: ScreenColors.neutral }
            Label { Layout.fillWidth: true; Layout.preferredWidth: 1; text: linha.extras.produto ?? ""; elide: Text.ElideRight }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            Icon { name: "directions_boat"; size: 16; color: ScreenColors.neutral }
            Label { Layout.fillWidth: true; text: linha.extras.navio ?? ""; elide: Text.ElideRight }
        }
    }
}
