pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.MaoDeObra

// The labour reports: the chosen filter's form with "Limpar Filtro", the four filters, the results and the
// way back to the cards. Its model is made anew at each visit; the processing flag of the pending and the
// finished searches is the labour model's.
ColumnLayout {
    id: corpo

    objectName: "RelatoriosMaoDeObra"

    // The process's, unless a page hands another.
    property MaoDeObraModel maoDeObra: MaoDeObraModel
    readonly property RelatoriosMaoDeObraModel modelo: relatorios
    // The height the card shows the body in; 0: the results take a fixed height.
    property real alturaDisponivel: 0

    // The back button left the reports: the page takes its general title back.
    signal voltar()

    spacing: 12

    RelatoriosMaoDeObraModel {
        id: relatorios
    }

    // Everything above the results.
    ColumnLayout {
        id: topo
        Layout.fillWidth: true
        spacing: corpo.spacing

        Input {
            objectName: "dataDia"
            Layout.fillWidth: true
            visible: relatorios.filtro === RelatoriosMaoDeObraModel.DIA
            label: L.t("Data", "Fecha", "Date")
            readOnly: true
            suffixIcon: "calendar_today"
            text: relatorios.segundaData
            onTapped: relatorios.escolherDia()
        }

        RowLayout {
            Layout.fillWidth: true
            visible: relatorios.filtro === RelatoriosMaoDeObraModel.INTERVALO
            spacing: 12

            Input {
                objectName: "dataInicio"
                Layout.fillWidth: true
                label: L.t("Data de início", "Fecha de inicio", "Start Date")
                readOnly: true
                suffixIcon: "calendar_today"
                text: relatorios.primeiraData
                onTapped: relatorios.escolherInicio()
            }

            Input {
                objectName: "dataFim"
                Layout.fillWidth: true
                label: L.t("Data Fim", "Fecha Fin", "End Date")
                readOnly: true
                suffixIcon: "calendar_today"
                text: relatorios.segundaData
                onTapped: relatorios.escolherFim()
            }
        }

        // Requester, provider and BUSCAR on one line where the two lists have room for a sector's name, one under
        // the other in a narrow window.
        GridLayout {
            id: filtrosDeSetor
            Layout.fillWidth: true
            visible: relatorios.filtro === RelatoriosMaoDeObraModel.PENDENTES
                     || relatorios.filtro === RelatoriosMaoDeObraModel.FINALIZADOS
            columns: width >= 2 * 240 + buscar.implicitWidth + 2 * columnSpacing ? 3 : 1
            columnSpacing: 12
            rowSpacing: 14

            SearchableDropdown {
                objectName: "solicitante"
                Layout.fillWidth: true
                label: L.t("Solicitante", "Solicitante", "Requester")
                controller: relatorios.solicitanteDropdown
            }

            SearchableDropdown {
                objectName: "cedente"
                Layout.fillWidth: true
                label: L.t("Cedente", "Cedente", "Provider")
                controller: relatorios.cedenteDropdown
            }

            BotaoConfirmar {
                id: buscar
                objectName: "buscar"
                Layout.alignment: Qt.AlignRight
                carregando: corpo.maoDeObra.processando
                text: carregando ? "" : L.t("BUSCAR", "BUSCAR", "SEARCH")
                Accessible.name: L.t("BUSCAR", "BUSCAR", "SEARCH")
                onClicked: relatorios.buscar()
            }
        }

        RaisedButton {
            objectName: "limparFiltro"
            visible: relatorios.filtro !== RelatoriosMaoDeObraModel.NENHUM
            icon.name: "delete"
            text: L.t("Limpar Filtro", "Limpiar Filtro", "Clear Filter")
            Accessible.name: text
            onClicked: relatorios.limparFiltro()
        }

        Flow {
            Layout.fillWidth: true
            spacing: 8

            Repeater {
                model: [
                    { valor: RelatoriosMaoDeObraModel.DIA,
                      texto: L.t("Busca por dia", "Búsqueda por día", "Search by day") },
                    { valor: RelatoriosMaoDeObraModel.INTERVALO,
                      texto: L.t("Busca por intervalo de tempo", "Búsqueda por intervalo de tiempo",
                                 "Search by time interval") },
                    { valor: RelatoriosMaoDeObraModel.PENDENTES,
                      texto: L.t("Buscar Pendentes", "Buscar Pendientes", "Search Pending") },
                    { valor: RelatoriosMaoDeObraModel.FINALIZADOS,
                      texto: L.t("Buscar Finalizados", "Buscar Terminado", "Search Finished") }
                ]

                Rectangle {
                    id: opcao

                    required property var modelData
                    readonly property int valor: modelData.valor
                    readonly property string texto: modelData.texto

                    implicitWidth: radio.implicitWidth + 16
                    implicitHeight: radio.implicitHeight + 8
                    radius: 5
                    color: "transparent"
                    border.color: radio.checked ? AppTheme.accentText : ScreenColors.neutral

                    RadioButton {
                        id: radio
                        objectName: "filtro" + opcao.valor
                        anchors.centerIn: parent
                        text: opcao.texto
                        checked: relatorios.filtro === opcao.valor
                        Material.accent: AppTheme.accentText
                        Accessible.name: text
                        onClicked: relatorios.filtro = opcao.valor
                    }
                }
            }
        }
    }

    // As tall as the card leaves it, so that the back button below shows whole without scrolling (a pixel
    // spared for the fractions of the heights above); the list scrolls its results. Below a few lines' room
    // the card scrolls instead.
    Item {
        objectName: "resultados"
        Layout.fillWidth: true
        Layout.preferredHeight: corpo.alturaDisponivel > 0
                                ? Math.max(80, Math.floor(corpo.alturaDisponivel - topo.implicitHeight
                                                           - botaoVoltar.implicitHeight - 2 * corpo.spacing) - 1)
                                : 380

        Carregamento {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            estado: relatorios.carga
        }

        Label {
            objectName: "dicaRelatorios"
            anchors.centerIn: parent
            width: parent.width
            visible: !relatorios.carregando && relatorios.linhas.length === 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: L.t("Selecione os filtros referentes a relatórios de mão de obra.",
                      "Seleccione filtros relacionados con los informes de mano de obra.",
                      "Select filters related to workforce reports.")
        }

        ListView {
            objectName: "listaRelatorios"
            anchors.fill: parent
            visible: !relatorios.carregando && relatorios.linhas.length > 0
            clip: true
            spacing: 8
            model: relatorios.linhas
            ScrollBar.vertical: ScrollBar {}

            delegate: ColaboradorReportListTileWidget {
                required property linhaRelatorioMaoDeObra modelData
                width: ListView.view.width
                linha: modelData
            }
        }
    }

    CustomBackButton {
        id: botaoVoltar
        objectName: "voltarAosCartoes"
        onClicked: {
            corpo.maoDeObra.setMaoDeObraModo(MaoDeObraModel.ESCOLHA)
            corpo.voltar()
        }
    }
}
