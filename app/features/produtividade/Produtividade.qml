import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Produtividade

// The productivity panel of a train trip: the trip and the gantry crane, the figures the server computes
// for the trip, and "REGISTRAR", one unloading move of the crane per tap. Every rule lives in
// ProdutividadeModel.
TelaFeature {
    id: screen

    objectName: "Produtividade"
    titulo: L.t("PRODUTIVIDADE", "PRODUCTIVIDAD", "PRODUCTIVITY")
    envio: model.registro.envio

    readonly property ProdutividadeModel model: ProdutividadeModel {}
    readonly property color corMeta: model.situacaoMeta === ProdutividadeModel.Atingida ? AppTheme.metColor
                                   : model.situacaoMeta === ProdutividadeModel.Abaixo ? AppTheme.unmetColor
                                   : ScreenColors.neutral

    FormCard {
        anchors.centerIn: parent
        width: parent.width * 0.9
        height: parent.height * 0.8

        RowLayout {
            Layout.fillWidth: true
            spacing: 16

            SearchableDropdown {
                objectName: "viagem"
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: screen.width * 0.45
                label: L.t("Viagem", "Viaje", "Voyage")
                controller: screen.model.viagemDropdown
            }

            SearchableDropdown {
                objectName: "equipamento"
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: screen.width * 0.35
                enabled: screen.model.temViagem
                label: L.t("Equipamento", "Equipo", "Equipment")
                controller: screen.model.registro.equipamentoDropdown
            }
        }

        ParDeCampos {
            Rectangle {
                objectName: "molduraVgh"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: vgh.implicitHeight + 8
                radius: 6
                color: "transparent"
                border.width: 2
                border.color: screen.corMeta

                ReadOnlyField {
                    id: vgh
                    objectName: "vagoesHora"
                    anchors.fill: parent
                    anchors.margins: 4
                    label: L.t("VG/H", "Vagones/H", "Wagons/H")
                    text: screen.model.vagoesHora
                    suffixIcon: "train"
                }
            }

            RaisedButton {
                id: registrar

                objectName: "registrar"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 48
                fill: screen.model.registro.podeRegistrar ? AppTheme.metColor : ScreenColors.neutral
                text: screen.model.registro.processando ? "" : L.t("REGISTRAR", "REGISTRAR", "REGISTER")
                Accessible.name: L.t("REGISTRAR", "REGISTRAR", "REGISTER")
                onClicked: screen.model.registro.registrar()

                BusyIndicator {
                    anchors.centerIn: parent
                    width: 28
                    height: 28
                    running: screen.model.registro.processando
                    visible: running
                    Material.accent: "white"
                }
            }
        }

        ParDeCampos {
            ReadOnlyField {
                objectName: "quantidadeVagoes"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Quantidade de Vagões", "Cantidad de Vagones", "Wagons Quantity")
                text: screen.model.quantidadeVagoes
            }
            ReadOnlyField {
                objectName: "vagoesDescarregados"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Vagões Descarregados", "Vagones Descargados", "Unloaded Wagons")
                text: screen.model.vagoesDescarregados
            }
        }

        ParDeCampos {
            ReadOnlyField {
                objectName: "meta"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Meta", "Meta", "Goal")
                text: screen.model.textoMeta
            }
            ReadOnlyField {
                objectName: "metaAjustada"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Meta Ajustada", "Meta Ajustada", "Adjusted Goal")
                text: screen.model.metaAjustada
            }
        }

        ParDeCampos {
            ReadOnlyField {
                objectName: "movimentosHora"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Movimentos/h", "Movimientos/h", "Moves/h")
                text: screen.model.movimentosHora
            }
            ReadOnlyField {
                objectName: "saldoMovimentos"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Saldo de movimentos", "Saldo de movimientos", "Moves Balance")
                text: screen.model.saldoMovimentos
            }
        }

        TituloSecao { text: L.t("PERFORMANCE", "RENDIMIENTO", "PERFORMANCE") }

        ParDeCampos {
            ReadOnlyField {
                objectName: "metaTermino"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Meta de Término", "Meta de Término", "End Goal")
                text: screen.model.metaTermino
            }
            ReadOnlyField {
                objectName: "previsaoTermino"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Prev. Atual de Término", "Prev. Actual de Término", "Current End Forecast")
                text: screen.model.previsaoTermino
            }
        }

        ParDeCampos {
            ReadOnlyField {
                objectName: "tempoUtilizado"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Tempo Utilizado", "Tiempo Utilizado", "Time Used")
                text: screen.model.tempoUtilizado
            }
            ReadOnlyField {
                objectName: "tempoRestante"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Tempo Restante", "Tiempo Restante", "Time Remaining")
                text: screen.model.tempoRestante
            }
        }

        TituloSecao { text: L.t("TEMPOS OPERACIONAIS", "TIEMPOS OPERATIVOS", "OPERATING TIMES") }

        ParDeCampos {
            ReadOnlyField {
                objectName: "chegada"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Chegada", "Llegada", "Arrival")
                text: screen.model.chegada
            }
            ReadOnlyField {
                objectName: "posicionamento"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Posicionamento", "Posicionamiento", "Positioning")
                text: screen.model.posicionamento
            }
        }

        ParDeCampos {
            ReadOnlyField {
                objectName: "inicio"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Início", "Inicio", "Start")
                text: screen.model.inicio
            }
            ReadOnlyField {
                objectName: "fim"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Fim", "Fin", "End")
                text: screen.model.fim
            }
        }
    }
}
