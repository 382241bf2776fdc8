import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik
import Dromik.MaoDeObra

// One line of the labour reports: its status, the worker, the start and end, and the time used as the
// server gave it.
Rectangle {
    id: tile

    property linhaRelatorioMaoDeObra linha
    readonly property int tamanhoTexto: 14

    implicitHeight: coluna.implicitHeight + 24
    radius: 12
    color: AppTheme.color

    ColumnLayout {
        id: coluna

        anchors.fill: parent
        anchors.margins: 12
        spacing: 6

        RowLayout {
            spacing: 8

            Rectangle {
                objectName: "pontoStatus"
                width: 15
                height: 15
                radius: 7.5
                color: tile.linha.finalizada ? AppTheme.metColor : ScreenColors.pending
                border.color: "white"
                border.width: 1
            }

            Label {
                objectName: "status"
                color: "white"
                font.bold: true
                font.pixelSize: tile.tamanhoTexto
                text: tile.linha.finalizada ? L.t("Finalizada", "Finalizada", "Finalized")
                                            : L.t("Pendente", "Pendiente", "Pending")
            }
        }

        Rectangle {
            Layout.fillWidth: true
            height: 1
            color: Qt.rgba(1, 1, 1, 0.5)
        }

        IconListTextWidget {
            icon: "badge"

            Label {
                color: "white"
                font.pixelSize: tile.tamanhoTexto
                text: L.t("Nome:", "Nombre:", "Name:") + " " + tile.linha.nome
            }
            Label {
                color: "white"
                font.pixelSize: tile.tamanhoTexto
                text: L.t("Cargo:", "Cargo:", "Role:") + " " + tile.linha.cargo
            }
            Label {
                color: "white"
                font.pixelSize: tile.tamanhoTexto
                text: L.t("Equipe:", "Equipo:", "Team:") + " " + tile.linha.equipe
            }
            Label {
                color: "white"
                font.pixelSize: tile.tamanhoTexto
                text: "RE: " + tile.linha.re
            }
        }

        IconListTextWidget {
            icon: "alarm"

            Label {
                color: "white"
                font.pixelSize: tile.tamanhoTexto
                textFormat: Text.StyledText
                text: "<b>" + L.t("Início:", "Inicio:", "Start:") + "</b> " + tile.linha.inicio
            }
        }

        IconListTextWidget {
            visible: tile.linha.temFim
            icon: "alarm"

            Label {
                objectName: "fim"
                color: "white"
                font.pixelSize: tile.tamanhoTexto
                textFormat: Text.StyledText
                text: "<b>" + L.t("Fim:", "Fin:", "End:") + "</b> " + tile.linha.fim
            }
        }

        IconListTextWidget {
            visible: tile.linha.total.length > 0
            icon: "watch"

            Label {
                objectName: "total"
                color: "white"
                font.pixelSize: tile.tamanhoTexto
                textFormat: Text.StyledText
                text: "<b>Total:</b> " + tile.linha.total
            }
        }
    }
}
