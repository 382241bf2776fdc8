import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik
import Dromik.MaoDeObra

// The labour page: the four cards, or the body of the mode kept in the process's MaoDeObraModel. The title
// belongs to the visit: every opening starts under the general title, whatever mode the model is in.
TelaFeature {
    id: screen

    objectName: "MaoDeObra"
    titulo: tituloGeral
    envio: MaoDeObraModel.envio

    readonly property string tituloGeral: L.t("MÃO DE OBRA", "MANO DE OBRA", "WORKFORCE")
    readonly property int modo: MaoDeObraModel.modo

    function voltarAoTitulo() {
        screen.titulo = Qt.binding(() => screen.tituloGeral)
    }

    Connections {
        target: MaoDeObraModel
        function onColaboradoresAbertos() {
            screen.titulo = L.t("COLABORADORES", "COLABORADORES", "COLLABORATORS")
        }
    }

    FormCard {
        id: cartao
        anchors.centerIn: parent
        width: parent.width * 0.9
        height: parent.height * 0.86

        Loader {
            id: corpoDoModo
            Layout.fillWidth: true
            sourceComponent: screen.modo === MaoDeObraModel.ESCOLHA ? cartoes
                           : screen.modo === MaoDeObraModel.SOLICITAR ? solicitar
                           : screen.modo === MaoDeObraModel.COLABORADORES ? colaboradores
                           : screen.modo === MaoDeObraModel.HISTORICO ? historico
                           : relatorios
        }
    }

    // Back from a form to the cards: the title follows the cards again.
    Connections {
        target: corpoDoModo.item
        ignoreUnknownSignals: true
        function onVoltar() { screen.voltarAoTitulo() }
    }

    Component {
        id: cartoes

        ColumnLayout {
            spacing: 14

            CartaoModo {
                objectName: "cartao-solicitar"
                Layout.fillWidth: true
                iconName: "connect_without_contact"
                titulo: L.t("Solicitar", "Solicitar", "Request")
                descricao: L.t("Solicitar mão de obra", "Solicitar mano de obra", "Request workforce")
                onClicked: {
                    MaoDeObraModel.setMaoDeObraModo(MaoDeObraModel.SOLICITAR)
                    screen.titulo = L.t("SOLICITAR MÃO DE OBRA", "SOLICITAR MANO DE OBRA", "REQUEST WORKFORCE")
                }
            }

            CartaoModo {
                objectName: "cartao-colaboradores"
                Layout.fillWidth: true
                iconName: "group"
                titulo: L.t("Colaboradores", "Colaboradores", "Collaborators")
                descricao: L.t("Listar colaboradores ativos", "Listar colaboradores activos",
                               "List active collaborators")
                onClicked: MaoDeObraModel.abrirColaboradores()
            }

            CartaoModo {
                objectName: "cartao-historico"
                Layout.fillWidth: true
                iconName: "history"
                titulo: L.t("Histórico", "Historial", "History")
                descricao: L.t("Histórico de solicitações de mão de obra",
                               "Historial de solicitudes de mano de obra", "History of workforce requests")
                onClicked: {
                    MaoDeObraModel.setMaoDeObraModo(MaoDeObraModel.HISTORICO)
                    screen.titulo = L.t("HISTÓRICO", "HISTORIAL", "HISTORY")
                }
            }

            CartaoModo {
                objectName: "cartao-relatorios"
                Layout.fillWidth: true
                iconName: "leaderboard"
                titulo: L.t("Relatórios", "Informes", "Reports")
                descricao: L.t("Relatórios de mão de obra", "Informes de mano de obra", "Workforce reports")
                onClicked: {
                    MaoDeObraModel.setMaoDeObraModo(MaoDeObraModel.RELATORIOS)
                    screen.titulo = L.t("RELATÓRIOS", "INFORMES", "REPORTS")
                }
            }
        }
    }

    Component {
        id: solicitar

        SolicitarMaoDeObra {
            modelo: MaoDeObraModel
        }
    }

    Component {
        id: colaboradores

        ColaboradoresMaoDeObra {
            modelo: MaoDeObraModel
        }
    }

    Component {
        id: historico

        HistoricoMaoDeObra {
            modelo: MaoDeObraModel
        }
    }

    Component {
        id: relatorios

        RelatoriosMaoDeObra {
            maoDeObra: MaoDeObraModel
            // The room the card gives the body without scrolling. The page's ids reach a component the loader
            // makes here, which the linter cannot tell.
            // qmllint disable unqualified
            alturaDisponivel: cartao.alturaVisivel
            // qmllint enable unqualified
        }
    }
}
