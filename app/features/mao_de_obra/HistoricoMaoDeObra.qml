pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.MaoDeObra

// The history of labour requests: a start and an end date, the search, and the requests of the range as
// tiles without their edit action. Its model is made with it: every visit starts empty.
ColumnLayout {
    id: historico

    // The process's, unless a page hands another.
    property MaoDeObraModel modelo: MaoDeObraModel

    // The back button left the history: the page takes its general title back.
    signal voltar()

    spacing: 14

    HistoricoMaoDeObraModel {
        id: historicoModel
    }

    Input {
        objectName: "dataInicioHistorico"
        Layout.fillWidth: true
        label: L.t("Data de início", "Fecha de inicio", "Start Date")
        readOnly: true
        suffixIcon: "calendar_today"
        text: historicoModel.dataInicioTexto
        onTapped: historicoModel.escolherDataInicio()
    }

    Input {
        objectName: "dataFimHistorico"
        Layout.fillWidth: true
        label: L.t("Data Fim", "Fecha Fin", "End Date")
        readOnly: true
        suffixIcon: "calendar_today"
        text: historicoModel.dataFimTexto
        onTapped: historicoModel.escolherDataFim()
    }

    RoundButton {
        id: buscar
        objectName: "buscarHistorico"
        Layout.alignment: Qt.AlignRight
        flat: true
        enabled: historicoModel.podeBuscar
        contentItem: Icon {
            name: "search"
            size: 28
            color: buscar.enabled ? AppTheme.accentText : buscar.Material.hintTextColor
        }
        onClicked: historicoModel.buscar()
        Accessible.name: L.t("Buscar", "Buscar", "Search")
    }

    Label {
        objectName: "dicaHistorico"
        visible: historicoModel.resultados.length === 0
        Layout.fillWidth: true
        Layout.topMargin: 48
        Layout.bottomMargin: 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: 16
        text: L.t("Selecione as datas de início e fim do histórico mão de obra.",
                  "Seleccione las fechas de inicio y fin del historial de mano de obra.",
                  "Select the start and end dates of the workforce history.")
    }

    // Rows that come and go stand in a positioner, not in the layout: a layout of this Qt keeps a removed row until its
    // next polish, and a resize before then reads it freed.
    Column {
        id: tiles
        Layout.fillWidth: true
        visible: tilesResultados.count > 0
        spacing: historico.spacing

        Repeater {
            id: tilesResultados
            model: historicoModel.resultados

            delegate: ColaboradorTileWidget {
                required property colaboradorTile modelData

                width: tiles.width
                colaborador: modelData
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 8

        CustomBackButton {
            objectName: "voltarAosCartoes"
            onClicked: {
                historico.modelo.setMaoDeObraModo(MaoDeObraModel.ESCOLHA)
                historico.voltar()
            }
        }
    }
}
