pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik
import Dromik.Consolidacao

// Step 1: pick one of the line's containers or type a new number with its tare and MGW, then confirm.
ColumnLayout {
    id: raiz

    property ConsolidacaoUnificadaTela tela: null

    spacing: 0

    // The content is made once the screen hands its state over, and goes when it takes it back.
    // It stands in a plain item, not in the layout, which keeps a removed item until its next polish, where a
    // resize before then reads it freed; the layout sizes the item, and the item its one content.
    Item {
        id: conteudo
        Layout.fillWidth: true
        implicitHeight: etapas.count > 0 ? (etapas.itemAt(0)?.implicitHeight ?? 0) : 0

        Repeater {
            id: etapas
            model: raiz.tela ? [raiz.tela] : []

            delegate: ColumnLayout {
                id: etapa

                required property ConsolidacaoUnificadaTela modelData
                readonly property ConsolidacaoUnificadaTela tela: modelData

                width: conteudo.width
                height: conteudo.height
                readonly property ConsolidacaoUnificadaModel modelo: tela.modelo
                readonly property ConsolidacaoUnificadaContainer container: modelo.container
                readonly property bool carregandoItens: modelo.carregando && !tela.temItens

                spacing: 10

                Label {
                    visible: etapa.tela.temLinha && etapa.carregandoItens
                    text: L.t("Carregando contêineres do booking...", "Cargando contenedores de la reserva...",
                              "Loading booking containers...")
                }

                ColumnLayout {
                    visible: etapa.tela.temLinha && !etapa.carregandoItens
                    Layout.fillWidth: true
                    spacing: 10

                    CaixaInformacao { Layout.fillWidth: true; texto: etapa.tela.informacaoContainer }

                    SearchableDropdown {
                        objectName: "container"
                        visible: etapa.tela.temItens
                        Layout.fillWidth: true
                        Layout.bottomMargin: 10
                        label: L.t("Selecionar Contêiner", "Seleccionar Contenedor", "Select Container")
                        placeholder: L.t("Selecione o contêiner para operar", "Seleccione el contenedor a operar",
                                         "Select the container to operate")
                        controller: etapa.tela.escolhas.containers
                        delegateEntrada: Component { ItemContainer {} }
                        delegateEscolhido: Component { EscolhidoContainer {} }
                    }

                    Flow {
                        id: campos
                        readonly property int porLinha: etapa.tela.camposPorLinha(width)
                        readonly property real larguraCampo: (width - (porLinha - 1) * spacing) / porLinha
                        Layout.fillWidth: true
                        spacing: 10

                        Input {
                            objectName: "numeroContainer"
                            recebeLeitura: true
                            width: campos.larguraCampo
                            label: L.t("Nº Contêiner", "Nº Contenedor", "Container No")
                            uppercase: true
                            readOnly: !etapa.container.containerEditavel
                            prefixIcon: etapa.container.containerEditavel ? "keyboard" : "check"
                            text: etapa.container.containerTexto
                            onTextEdited: texto => etapa.tela.digitarContainer(texto)
                        }
                        Input {
                            objectName: "tara"
                            width: campos.larguraCampo
                            label: L.t("Tara do Contêiner (ton)", "Tara del Contenedor (ton)", "Container Tare (ton)")
                            prefixIcon: "inbox"
                            text: etapa.container.taraTexto
                            onTextEdited: texto => etapa.container.atualizarTaraDigitada(texto)
                        }
                        Input {
                            objectName: "mgw"
                            width: campos.larguraCampo
                            label: "MGW (ton)"
                            prefixIcon: "fitness_center"
                            text: etapa.container.mgwTexto
                            onTextEdited: texto => etapa.container.atualizarMgwDigitado(texto)
                        }
                    }

                    ResumoContainer {
                        Layout.fillWidth: true
                        Layout.topMargin: 10
                        tela: etapa.tela
                    }

                    BotaoEtapa { tela: etapa.tela; numero: 1; Layout.fillWidth: true }
                }

                CaixaPendencias { Layout.fillWidth: true; textos: etapa.tela.caixaPendenciasContainer }
            }
        }
    }

    // A container's status: not linked, pending or done.
    component IconeStatus: Icon {
        property string status
        readonly property bool concluido: status === "concluido"
        readonly property bool pendente: status === "pendente"

        name: concluido ? "check_circle" : pendente ? "pending" : "edit"
        color: concluido ? AppTheme.successColor : pendente ? ScreenColors.pending : ScreenColors.neutral
    }

    // A container of the line in the list: title, subtitle and its status icon in the status colour.
    component ItemContainer: Rectangle {
        id: item

        required property string titulo
        required property string subtitulo
        required property bool habilitado
        required property bool selecionado
        required property int index
        required property var extras
        readonly property string status: extras.status ?? ""

        width: parent ? parent.width : 0
        implicitHeight: linha.implicitHeight + 16
        radius: 4
        // An entry of the list, as the list's own entries read: off while it cannot be chosen.
        enabled: habilitado
        Accessible.role: Accessible.ListItem
        Accessible.name: titulo
        Accessible.description: subtitulo
        Accessible.selected: selecionado
        Accessible.focusable: true
        color: selecionado ? AppTheme.lighten(AppTheme.color, 45) : "transparent"
        border.width: selecionado ? 2 : 1
        border.color: selecionado ? AppTheme.color : icone.color

        RowLayout {
            id: linha
            anchors.fill: parent
            anchors.margins: 8
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label { Layout.fillWidth: true; text: item.titulo; font.bold: true; elide: Text.ElideRight }
                Label { Layout.fillWidth: true; text: item.subtitulo; opacity: 0.7; wrapMode: Text.WordWrap }
            }
            IconeStatus { id: icone; status: item.status }
        }
    }

    // The chosen container in the closed drop-down: status icon, title and the subtitle in grey.
    component EscolhidoContainer: RowLayout {
        id: escolhido

        required property string titulo
        required property string subtitulo
        required property bool habilitado
        required property bool selecionado
        required property int index
        required property var extras
        readonly property string status: extras.status ?? ""

        width: parent ? parent.width : 0
        spacing: 8
        IconeStatus { status: escolhido.status }
        Label { text: escolhido.titulo; font.bold: true; elide: Text.ElideRight; Layout.maximumWidth: escolhido.width / 2 }
        Label { Layout.fillWidth: true; text: escolhido.subtitulo; opacity: 0.6; elide: Text.ElideRight }
    }
}
