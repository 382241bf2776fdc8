pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Tally

// The single-berth tally's current berthing of the hub's trip: its wagons, counts, crew, the person closing
// the wagons and whether it is the last, then "Atualizar Encoste". Every rule lives in EncosteTela.
TelaFeature {
    id: screen

    objectName: "Encoste"
    titulo: L.t("ENCOSTE", "ATRAQUE", "DOCKING")
    envio: model.envio
    comMenuLateral: false

    property alias modalJson: tela.modalJson
    property alias viagemJson: tela.viagemJson

    readonly property EncosteTela model: EncosteTela {
        id: tela
    }

    Component.onCompleted: tela.abrir()

    Carregamento {
        objectName: "carregandoEncostes"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        visible: tela.carregando
        outrosCarregando: tela.carregando
    }

    FormCard {
        objectName: "formEncoste"
        visible: !tela.carregando
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 16
        width: Math.min(520, parent.width - 32)
        height: Math.min(implicitHeight, parent.height - 32)
        implicitHeight: campos.implicitHeight + 32

        ColumnLayout {
            id: campos
            Layout.fillWidth: true
            spacing: 10

            Label {
                objectName: "tituloEncoste"
                Layout.alignment: Qt.AlignHCenter
                text: tela.titulo
                font.bold: true
                font.pixelSize: 20
            }

            SelecaoMultipla {
                objectName: "vagoes"
                Layout.fillWidth: true
                enabled: tela.temVagoes
                label: L.t("Selecione os Vagões", "Seleccione los Vagones", "Select Wagons")
                icone: "train"
                lista: tela.vagoes
            }

            TituloMultiencoste {
                text: L.t("Auxiliares", "Auxiliares", "Auxiliaries")
            }

            Selecao {
                objectName: "auxiliares"
                Layout.fillWidth: true
                label: L.t("QTDE Auxiliar", "CANT Auxiliar", "Aux Qty")
                lista: tela.auxiliares
            }

            TituloMultiencoste {
                text: L.t("Máquinas", "Máquinas", "Machines")
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    spacing: 4

                    Label {
                        text: "09T"
                    }

                    Selecao {
                        objectName: "maquinas09T"
                        Layout.fillWidth: true
                        label: "09T"
                        lista: tela.maquinas09T
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    spacing: 4

                    Label {
                        text: "16T"
                    }

                    Selecao {
                        objectName: "maquinas16T"
                        Layout.fillWidth: true
                        label: "16T"
                        lista: tela.maquinas16T
                    }
                }
            }

            TituloMultiencoste {
                text: L.t("Equipe", "Equipo", "Team")
            }

            SearchableDropdown {
                objectName: "equipe"
                Layout.fillWidth: true
                enabled: tela.temEquipes
                label: L.t("Equipe", "Equipo", "Team")
                placeholder: L.t("Equipe", "Equipo", "Team")
                controller: tela.equipeDropdown
            }

            TituloMultiencoste {
                text: L.t("Responsável Vagões", "Responsable Vagones", "Wagons Responsible")
            }

            SearchableDropdown {
                objectName: "responsavel"
                Layout.fillWidth: true
                enabled: tela.temResponsaveis
                label: L.t("Responsável fechamento vagões", "Responsable cierre vagones", "Wagons closing responsible")
                placeholder: L.t("Responsável fechamento vagões", "Responsable cierre vagones",
                                 "Wagons closing responsible")
                controller: tela.responsavelDropdown
            }

            TituloMultiencoste {
                text: L.t("Último Encoste", "Último Atraque", "Last Docking")
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 4

                Label {
                    id: rotuloUltimo
                    text: L.t("Último encoste? ", "¿Último atraque? ", "Last docking? ") + " "
                }

                Switch {
                    objectName: "ultimoEncoste"
                    // A raw control: held with the kit's fields while the berthing is out.
                    enabled: !Envio.retido
                    checked: tela.ultimoEncoste
                    onToggled: tela.ultimoEncoste = checked
                    Material.accent: AppTheme.accentText
                    Accessible.name: rotuloUltimo.text
                }

                Item {
                    Layout.fillWidth: true
                }
            }

            RaisedButton {
                id: botao
                objectName: "atualizarEncoste"
                Layout.fillWidth: true
                Layout.topMargin: 8
                // Red while saving, and deaf to taps: the model takes no second update then (a disabled
                // button would be drawn grey).
                fill: tela.enviando ? AppTheme.failureColor : AppTheme.color
                text: tela.enviando ? "" : L.t("Atualizar Encoste", "Actualizar Atraque", "Update Docking")
                Accessible.name: L.t("Atualizar Encoste", "Actualizar Atraque", "Update Docking")
                onClicked: tela.verifyAllCampos()

                BusyIndicator {
                    anchors.centerIn: parent
                    width: 28
                    height: 28
                    running: tela.enviando
                    visible: running
                    Material.accent: "white"
                }
            }
        }
    }
}
