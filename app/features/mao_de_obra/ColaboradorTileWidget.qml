import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik
import Dromik.MaoDeObra

// One worker on the flavor colour: name, role, team and R.E beside a badge, then the start and, when it has
// one, the end beside an alarm clock. With `comEdicao` three dots at the right open the worker's edit page.
Rectangle {
    id: tile

    property colaboradorTile colaborador
    property bool comEdicao: false

    signal editar()

    implicitHeight: conteudo.implicitHeight + 24
    radius: 8
    color: AppTheme.color

    RowLayout {
        id: conteudo
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                spacing: 10

                Icon {
                    Layout.alignment: Qt.AlignTop
                    name: "badge"
                    color: "white"
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    TextoDoTile { text: L.t("Nome: ", "Nombre: ", "Name: ") + tile.colaborador.nome }
                    TextoDoTile { text: L.t("Cargo", "Cargo", "Role") + ": " + tile.colaborador.cargo }
                    TextoDoTile { text: L.t("Equipe", "Equipo", "Team") + ": " + tile.colaborador.equipe }
                    TextoDoTile { text: "RE: " + tile.colaborador.re }
                }
            }

            HorarioDoTile {
                objectName: "inicioColaborador"
                rotulo: L.t("Inicio:", "Inicio:", "Start:")
                valor: tile.colaborador.inicio
            }

            HorarioDoTile {
                objectName: "fimColaborador"
                visible: tile.colaborador.temFim
                rotulo: L.t("Fim:", "Fin:", "End:")
                valor: tile.colaborador.fim
            }
        }

        ToolButton {
            objectName: "editar-" + tile.colaborador.re
            Layout.alignment: Qt.AlignVCenter
            visible: tile.comEdicao
            contentItem: Icon {
                name: "more_horiz"
                color: "white"
            }
            onClicked: tile.editar()
            Accessible.name: L.t("Editar", "Editar", "Edit") + " " + tile.colaborador.re
        }
    }
}
