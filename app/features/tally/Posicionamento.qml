import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Tally

// The single-berth positioning of the hub's trip: the timer button records the current minute. Every rule
// lives in PosicionamentoTela.
TelaFeature {
    id: screen

    objectName: "Posicionamento"
    titulo: L.t("POSICIONAMENTO", "POSICIONAMIENTO", "POSITIONING")
    envio: model.envio

    property alias modalJson: tela.modalJson
    property alias viagemJson: tela.viagemJson

    readonly property PosicionamentoTela model: PosicionamentoTela {
        id: tela
    }

    Component.onCompleted: tela.abrir()

    Pane {
        anchors.centerIn: parent
        width: Math.min(300, parent.width - 32)
        height: 200
        Material.elevation: 2
        Material.background: AppTheme.materialTheme === Material.Dark ? AppTheme.cardDark : "white"

        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width
            spacing: 12

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 8

                Label {
                    text: L.t("DATA DE POSICIONAMENTO:", "FECHA DE POSICIONAMIENTO:", "POSITIONING DATE:")
                    font.bold: true
                    wrapMode: Text.Wrap
                    Layout.maximumWidth: 190
                }

                ToolButton {
                    id: botao
                    objectName: "posicionar"
                    implicitWidth: 56
                    implicitHeight: 56
                    Accessible.name: L.t("Posicionar", "Posicionar", "Position")
                    onClicked: tela.posicionar()

                    // It writes the positioning: a double tap is one.
                    PressaoUnica {}

                    contentItem: Item {
                        Icon {
                            objectName: "iconePosicionar"
                            anchors.centerIn: parent
                            visible: !tela.consultando && !tela.incluindo
                            name: "timer"
                            size: 40
                            color: AppTheme.accentText
                        }

                        BusyIndicator {
                            objectName: "posicionandoOuConsultando"
                            anchors.centerIn: parent
                            width: 40
                            height: 40
                            running: tela.consultando || tela.incluindo
                            visible: running
                        }
                    }
                }
            }

            Label {
                objectName: "dataPosicionamento"
                Layout.alignment: Qt.AlignHCenter
                text: tela.textoData
                font.pixelSize: Application.font.pixelSize * 1.3
            }
        }
    }

    BarraIncluindo {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        ativa: tela.incluindo
    }
}
