import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.Embarque

// Sub-bay loading: the operation, hold, tier, sequence and plate, the sequence's figures, and the loading
// mode: by bay (one or two bay/sub-bay pairs, with the occupancy right) or by reading every unit. Every rule
// lives in EmbarqueSubBlocoModel; this page wires the fields to it.
TelaFeature {
    id: screen

    objectName: "EmbarqueSubBloco"
    titulo: L.t("EMBARQUE", "EMBARQUE", "SHIPMENT")
    envio: model.envio

    readonly property EmbarqueSubBlocoModel model: EmbarqueSubBlocoModel {
        onFocoNaUnit: modos.focarUnit()
    }
    readonly property bool multi: model.multiSubVao
    readonly property int modo: model.embarqueModo

    FormCard {
        id: card

        anchors.centerIn: parent
        width: parent.width * 0.9
        height: parent.height * 0.9

        NavioPorao {
            navio: screen.model.embarqueDropdown
            porao: screen.model.poraoDropdown
            bloqueado: screen.model.loading

            SearchableDropdown {
                objectName: "tier"
                Layout.fillWidth: true
                label: L.t("Tier", "Camada", "Tier")
                controller: screen.model.tierDropdown
                enabled: !screen.model.loading
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            SequenciaEmbarqueDropdown {
                Layout.preferredWidth: 1
                controller: screen.model.sequenciaDropdown
                enabled: !screen.model.loading
            }
            SearchableDropdown {
                objectName: "placa"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Placa", "Patente", "Plate")
                placeholder: L.t("Nenhum item selecionado", "Ningún elemento seleccionado", "No item selected")
                controller: screen.model.placaDropdown
            }
        }

        FigurasSequencia {
            modelo: screen.model
            rotuloDescricao: screen.model.rotuloDescricao
            remessaLarga: true
        }

        // With the occupancy right: the pairs, the help of the first pair's sub-bay, then the cards.
        ListaParesSubVao {
            objectName: "pares"
            Layout.fillWidth: true
            visible: screen.multi
            pares: screen.model.pares
            modoColeta: screen.modo === EmbarqueSubBlocoModel.COLETA
            // The editor makes each pair's lists in its own context: the page's model is reached by name.
            // qmllint disable unqualified
            construirPar: Component {
                ListasDoParSubVao { modelo: screen.model }
            }
            // qmllint enable unqualified
            onAdicionar: screen.model.adicionarSegundoPar()
            onRemover: (indice) => screen.model.removerParSubVao(indice)
        }

        AjudaModoSubVao {
            Layout.fillWidth: true
            visible: screen.multi
            situacao: screen.model.situacaoSubVao
            nomeSubVao: screen.model.nomeSubVao
            remessa: screen.model.remessaOcupante
        }

        // The plain variant's bay lists, in place of the cards while loading by bay.
        ListasDoParSubVao {
            Layout.fillWidth: true
            visible: !screen.multi && screen.modo === EmbarqueSubBlocoModel.SUBVAO
            prefixo: "simples-"
            modelo: screen.model
            par: screen.model.primeiroPar
        }

        ModoEmbarqueSubVao {
            id: modos
            modelo: screen.model
            larguraTela: screen.width
            alturaTela: screen.height
        }

        BotaoConfirmar {
            Layout.alignment: Qt.AlignRight
            carregando: screen.model.loading
            // Qt 6.4's type information has no Qt.application.font.
            // qmllint disable
            font.pixelSize: Qt.application.font.pixelSize * 1.2
            // qmllint enable
            onClicked: screen.model.confirmar()
        }
    }
}
