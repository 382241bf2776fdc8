pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Despacho

// Truck dispatch: the vessel operation, hold, tier and sequence, then the line's lot from a sub-bay or the
// units read one by one, the truck and CONFIRMAR. Every rule and flow lives in DespachoTela; the page pushes
// the registered dispatch when asked and tells how it was left.
TelaFeature {
    id: tela

    objectName: "Despacho"
    titulo: L.t("DESPACHO", "DESPACHO", "DISPATCH")

    readonly property DespachoTela model: DespachoTela {}
    readonly property bool noTopo: StackView.status === StackView.Active

    Component.onCompleted: model.iniciar()
    onNoTopoChanged: if (noTopo) model.telaNoTopo()

    Connections {
        target: tela.model
        function onAbrirRegistro(registrado: var, nave: string, idEmbarque: int, mostrar: bool) {
            UiPort.empilhar("qrc:/Dromik/Despacho/DespachoRegistradoTela.qml", {
                registrado: registrado,
                nave: nave,
                idEmbarque: idEmbarque,
                mostrarDespachosDoTurno: mostrar,
                aoResponder: resposta => tela.model.responderRegistro(resposta)
            })
        }
    }

    FormCard {
        id: cartao
        objectName: "cartaoDespacho"
        anchors.centerIn: parent
        width: parent.width * 0.9
        height: parent.height * 0.85

        // Two fields a row from 600 wide.
        readonly property int colunas: width - 32 >= 600 ? 2 : 1
        // While the clerk reads, the unit field whole with a refusal and the latest read, never a strip at the
        // scrolling's edge.
        manterVisivel: lerUnits.visible && lerUnits.lendo ? lerUnits : null

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            Carregamento {
                objectName: "carregandoDespacho"
                Layout.fillWidth: true
                outrosCarregando: tela.model.carregando
                reservarEspaco: true
            }
            MensagemErroDespacho {
                objectName: "falhaDespacho"
                Layout.fillWidth: true
                texto: tela.model.textoFalha
            }
        }

        // A dispatch out holds the choices it was built from; the truck field, the removal of a unit read and
        // the out-of-sequence notice stay free.
        GridLayout {
            Layout.fillWidth: true
            columns: cartao.colunas
            columnSpacing: 12
            rowSpacing: 12
            Envio.acao: tela.model.envio

            SearchableDropdown {
                objectName: "naveDespacho"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Navio", "Nave", "Vessel")
                controller: tela.model.naves
            }
            SearchableDropdown {
                objectName: "poraoDespacho"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Porão", "Bodega", "Hold")
                controller: tela.model.poroes
            }
            SearchableDropdown {
                objectName: "tierDespacho"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Tier", "Camada", "Tier")
                controller: tela.model.tiers
            }
            SearchableDropdown {
                objectName: "sequenciaDespacho"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Sequência", "Secuencia", "Sequence")
                controller: tela.model.sequencias
            }
        }

        Label {
            Layout.fillWidth: true
            visible: !tela.model.temSecuencia
            text: L.t("Escolha a sequência para ver a linha de despacho",
                      "Elija la secuencia para ver la línea de despacho",
                      "Choose the sequence to see the dispatch line")
            wrapMode: Text.Wrap
            color: Material.secondaryTextColor
        }

        BlocoSecuenciaDespacho {
            Layout.fillWidth: true
            visible: tela.model.temSecuencia
            vista: tela.model.linha
        }

        GridLayout {
            Layout.fillWidth: true
            columns: cartao.colunas
            columnSpacing: 12
            rowSpacing: 12

            CartaoModoDespacho {
                objectName: "modoPorVano"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                iconName: "receipt"
                titulo: L.t("Despacho por SubVão", "Despacho por Vano", "Dispatch by SubBay")
                descricao: L.t("Despachar o lote da sequência a partir do SubVão",
                               "Despachar el lote de la secuencia desde el vano",
                               "Dispatch the sequence batch from the SubBay")
                selecionado: tela.model.porVano
                onClicked: tela.model.escolherPorVano()
            }
            CartaoModoDespacho {
                objectName: "modoLerUnits"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                iconName: "document_scanner"
                titulo: L.t("Ler Units", "Leer Units", "Read Units")
                descricao: L.t("Ler as units carregadas no caminhão", "Leer las units cargadas en el camión",
                               "Read the units loaded on the truck")
                selecionado: !tela.model.porVano
                onClicked: {
                    tela.model.escolherLerUnits()
                    // The clerk reads next.
                    CampoDeLeitura.focarPerto(lerUnits)
                }
            }
        }

        PorVanoDespacho {
            Layout.fillWidth: true
            visible: tela.model.porVano && tela.model.temLinha
            model: tela.model.vano
            envio: tela.model.envio
            colunas: cartao.colunas
        }

        LerUnitsDespacho {
            id: lerUnits
            Layout.fillWidth: true
            visible: !tela.model.porVano
            model: tela.model.leitura
            envio: tela.model.envio
            // The card's room for the form: its height less its two margins and the foot. Not the form's own
            // height, which these rows make.
            alturaMaxima: cartao.height - 32 - cartao.alturaRodape
        }

        // What the clerk fills last, in view at the card's foot however many units are read: the truck with its
        // suggestions, a refused dispatch's reason and CONFIRMAR. Declared here once, never moved between parents.
        rodape: [
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                CampoNumeroCaminhao {
                    Layout.fillWidth: true
                    valor: tela.model.numeroCaminhao
                    caminhoes: tela.model.caminhoes
                    onAoMudar: texto => tela.model.setNumeroCaminhao(texto)
                }
                Label {
                    objectName: "informeCaminhao"
                    visible: tela.model.numeroCaminhao.length === 0
                    text: L.t("Informe o N° caminhão", "Informe el N° camión", "Enter the truck No.")
                    font.pixelSize: 12
                    color: Material.secondaryTextColor
                }
            },
            MensagemErroDespacho {
                objectName: "falhaConfirmacao"
                Layout.fillWidth: true
                texto: tela.model.textoFalhaConfirmacao
            },
            BotaoConfirmar {
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                // A tap leaves the keyboard in the unit field: a code scanned while the dispatch is out meets
                // the field it held, not the button.
                focusPolicy: Qt.TabFocus
                enabled: tela.model.podeConfirmar
                onClicked: tela.model.confirmar()
            }
        ]
    }
}
