pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.MaoDeObra

// The workers in use, one tile each with its edit action, or a note that there are none. The card that
// opens it has just loaded the list (a failure is told below, with its retry): loading it again here would
// only send the same request twice. The tiles follow the model.
ColumnLayout {
    id: colaboradores

    // The process's, unless a page hands another.
    property MaoDeObraModel modelo: MaoDeObraModel
    readonly property MaoDeObraEmUso emUso: modelo.emUso

    // The back button left the list: the page takes its general title back.
    signal voltar()

    spacing: 14

    // Rows that come and go stand in a positioner, not in the layout: a layout of this Qt keeps a removed row until its
    // next polish, and a resize before then reads it freed.
    Column {
        id: tiles
        Layout.fillWidth: true
        visible: tilesColaboradores.count > 0
        spacing: colaboradores.spacing

        Repeater {
            id: tilesColaboradores
            model: colaboradores.emUso.colaboradoresEmUso

            delegate: ColaboradorTileWidget {
                required property colaboradorTile modelData
                required property int index

                width: tiles.width
                colaborador: modelData
                comEdicao: true
                onEditar: colaboradores.modelo.edicao.editarColaborador(index)
            }
        }
    }

    // The list as it loads: a failure is told here, never as a list without workers.
    Carregamento {
        objectName: "cargaColaboradores"
        Layout.fillWidth: true
        estado: colaboradores.emUso.carga
    }

    ColumnLayout {
        objectName: "semColaboradores"
        visible: colaboradores.emUso.colaboradoresEmUso.length === 0 && !colaboradores.emUso.carga.falhou
                 && !colaboradores.emUso.carga.carregando
        Layout.fillWidth: true
        Layout.topMargin: 48
        Layout.bottomMargin: 48
        spacing: 8

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: "more_horiz"
            size: 80
            color: Material.secondaryTextColor
        }

        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: 16
            text: L.t("Não há mão de obra em uso no momento...", "No hay mano de obra en uso en este momento...",
                      "There is no workforce in use at the moment...")
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 8

        CustomBackButton {
            objectName: "voltarAosCartoes"
            onClicked: {
                colaboradores.modelo.setMaoDeObraModo(MaoDeObraModel.ESCOLHA)
                colaboradores.voltar()
            }
        }
    }
}
