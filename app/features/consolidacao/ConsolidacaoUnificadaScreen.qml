pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik
import Dromik.Consolidacao

// The unified consolidation wizard: a delivery line of the plan, then six steps one under the other, one open
// at a time. Leaving with containers not yet approved asks first, from the back arrow and the side menu alike.
TelaFeature {
    id: screen

    objectName: "ConsolidacaoUnificadaScreen"
    titulo: L.t("CONSOLIDAÇÃO UNIFICADA", "CONSOLIDACIÓN UNIFICADA", "UNIFIED CONSOLIDATION")
    consultaUnitAtiva: false
    envio: tela.modelo.envio
    perguntarAntesDeSair: true
    onSaidaPedida: tela.saida.pedir()

    readonly property ConsolidacaoUnificadaTela tela: ConsolidacaoUnificadaTela {}
    readonly property var titulos: [
        L.t("Selecionar ou Cadastrar Contêiner", "Seleccionar o Registrar Contenedor", "Select or Register Container"),
        L.t("Fotos Prévias", "Fotos Previas", "Previous Photos"),
        L.t("Carga Física de Celulose", "Carga Física de Celulosa", "Physical Cellulose Loading"),
        L.t("Fotos de Carga", "Fotos de Carga", "Loading Photos"),
        L.t("Lacração do Contêiner", "Sellado del Contenedor", "Container Sealing"),
        L.t("Fechamento do CTR no Sistema", "Cierre del CTR en Sistema", "Close CTR in System")
    ]

    Carregamento {
        anchors.top: parent.top
        width: parent.width
        visible: screen.tela.modelo.carregando
        outrosCarregando: screen.tela.modelo.carregando
        cor: "white"
    }

    FormCard {
        anchors.centerIn: parent
        width: screen.width * 0.9
        height: screen.height * 0.8

        SearchableDropdown {
            objectName: "linha"
            Layout.fillWidth: true
            label: L.t("Planejamento de Consolidação", "Planimetría de Consolidado", "Consolidation Planning")
            placeholder: L.t("Selecione um booking", "Seleccione una reserva", "Select a booking")
            controller: screen.tela.escolhas.linhas
            delegateEntrada: entradaLinha
            delegateEscolhido: linhaEscolhida
        }

        // Rows that come and go stand in a positioner, not in the layout: a layout of this Qt keeps a removed row until
        // its next polish, and a resize before then reads it freed.
        Column {
            id: etapas
            Layout.fillWidth: true
            spacing: 14

            Repeater {
                model: 6
                delegate: CartaoEtapa {
                    id: cartao
                    required property int index
                    readonly property int revisao: screen.tela.revisao
                    width: etapas.width
                    numero: index + 1
                    titulo: screen.titulos[index]
                    bloqueada: revisao >= 0 && screen.tela.etapaBloqueada(numero)
                    concluida: revisao >= 0 && screen.tela.etapaConcluidaNoCartao(numero)
                    aberta: revisao >= 0 && screen.tela.etapaAberta(numero)
                    onTocado: screen.tela.tocarEtapa(numero)

                    // A step's content is made only while its card is open.
                    EtapaContainer {
                        Layout.fillWidth: true
                        visible: cartao.numero === 1
                        tela: cartao.numero === 1 && cartao.aberta ? screen.tela : null
                    }
                    Loader {
                        Layout.fillWidth: true
                        visible: active
                        active: cartao.numero >= 2 && cartao.numero <= 5 && cartao.aberta
                        source: ["", "EtapaFotosPrevias.qml", "EtapaCargaFisica.qml", "EtapaFotosCarga.qml",
                                 "EtapaSelo.qml", ""][cartao.numero - 1]
                        onLoaded: item.tela = screen.tela
                    }
                    EtapaFechamento {
                        Layout.fillWidth: true
                        visible: cartao.numero === 6
                        tela: cartao.numero === 6 && cartao.aberta ? screen.tela : null
                    }
                }
            }
        }
    }

    Connections {
        target: screen.tela.saida
        function onConfirmada() { screen.sairConfirmado() }
    }

    Component {
        id: entradaLinha
        CartaoLinha {}
    }

    Component {
        id: linhaEscolhida
        CartaoLinha { naLista: false }
    }

    // A delivery line of the consolidation plan as its card, in the list and as the chosen value. In the open
    // list every card stands clear of the list's edges and the chosen line is framed, at every opening.
    component CartaoLinha: Item {
        id: linhaDoPlano

        required property string titulo
        required property string subtitulo
        required property bool habilitado
        required property bool selecionado
        required property int index
        required property var extras
        property bool naLista: true

        width: parent ? parent.width : 0
        implicitHeight: corpoLinha.implicitHeight + corpoLinha.anchors.topMargin + corpoLinha.anchors.bottomMargin

        Rectangle {
            objectName: "molduraLinha"
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            anchors.topMargin: 2
            anchors.bottomMargin: 2
            visible: linhaDoPlano.naLista && linhaDoPlano.selecionado
            radius: 5
            color: "transparent"
            border.width: 2
            border.color: AppTheme.color
        }

        ColumnLayout {
            id: corpoLinha
            anchors.fill: parent
            anchors.leftMargin: linhaDoPlano.naLista ? 20 : 0
            anchors.rightMargin: linhaDoPlano.naLista ? 20 : 0
            anchors.topMargin: linhaDoPlano.naLista ? 12 : 0
            anchors.bottomMargin: linhaDoPlano.naLista ? 12 : 0
            spacing: 2

            RowLayout {
                Layout.fillWidth: true
                spacing: 4
                Rectangle {
                    objectName: "prioridadeLinha"
                    visible: (linhaDoPlano.extras.prioridade ?? "").length > 0
                    implicitWidth: prioridade.implicitWidth + 10
                    implicitHeight: 20
                    radius: 4
                    color: ScreenColors.priority
                    Label {
                        id: prioridade
                        anchors.centerIn: parent
                        text: "P " + (linhaDoPlano.extras.prioridade ?? "")
                        color: "white"
                        font.bold: true
                    }
                }
                Rectangle {
                    visible: linhaDoPlano.extras.pendencia ?? false
                    implicitWidth: 22
                    implicitHeight: 20
                    radius: 4
                    color: ScreenColors.warning
                    Icon { anchors.centerIn: parent; name: "warning"; size: 16; color: "white" }
                }
                Label {
                    Layout.fillWidth: true
                    text: linhaDoPlano.titulo
                    font.bold: true
                    font.pixelSize: 16
                    elide: Text.ElideRight
                }
                Label { text: linhaDoPlano.extras.contagem ?? ""; font.bold: true }
            }
            Label { Layout.fillWidth: true; text: linhaDoPlano.subtitulo; elide: Text.ElideRight }
            Label { Layout.fillWidth: true; text: linhaDoPlano.extras.porto ?? ""; elide: Text.ElideRight }
            Flow {
                Layout.fillWidth: true
                spacing: 10
                Label { text: linhaDoPlano.extras.entrega ?? "" }
                Label { text: linhaDoPlano.extras.containers ?? "" }
                Label { text: linhaDoPlano.extras.unidades ?? ""; color: AppTheme.successColor }
                Label { text: linhaDoPlano.extras.lote ?? "" }
                Label { text: linhaDoPlano.extras.saldo ?? ""; color: ScreenColors.warning; font.bold: true }
                Label { text: linhaDoPlano.extras.vao ?? "" }
            }
        }
    }
}
