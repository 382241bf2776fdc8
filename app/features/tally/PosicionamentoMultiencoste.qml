import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Tally

// The multi-berth positioning of the hub's trip: auxiliaries, machines, crew, who closes the wagons and the
// moment, then "Confirmar". Every rule lives in PosicionamentoMultiencosteTela.
TelaFeature {
    id: screen

    objectName: "PosicionamentoMultiencoste"
    titulo: L.t("POSICIONAMENTO", "POSICIONAMIENTO", "POSITIONING")
    envio: model.envio
    comMenuLateral: false

    property alias viagemJson: tela.viagemJson

    readonly property PosicionamentoMultiencosteTela model: PosicionamentoMultiencosteTela {
        id: tela
    }

    Component.onCompleted: tela.abrir()

    MolduraMultiencoste {
        anchors.fill: parent
        nomeCartao: "formPosicionamento"
        ocupado: tela.processando

        TituloMultiencoste {
            text: L.t("Auxiliares", "Auxiliares", "Auxiliaries")
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            IconeMultiencoste {
                name: "group"
            }

            Selecao {
                objectName: "auxiliares"
                Layout.fillWidth: true
                label: L.t("QTDE Auxiliar", "CANT Auxiliar", "Auxiliary Qty")
                lista: tela.auxiliares
            }
        }

        TituloMultiencoste {
            text: L.t("Máquinas", "Máquinas", "Machines")
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            IconeMultiencoste {
                name: "precision_manufacturing"
            }

            Selecao {
                objectName: "maquinas09T"
                Layout.fillWidth: true
                label: "09T"
                lista: tela.maquinas09T
            }

            Label {
                text: "09T"
                font.bold: true
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            IconeMultiencoste {
                name: "precision_manufacturing"
            }

            Selecao {
                objectName: "maquinas16T"
                Layout.fillWidth: true
                label: "16T"
                lista: tela.maquinas16T
            }

            Label {
                text: "16T"
                font.bold: true
            }
        }

        TituloMultiencoste {
            text: L.t("Equipe", "Equipo", "Team")
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            IconeMultiencoste {
                name: "group"
            }

            SearchableDropdown {
                objectName: "equipe"
                Layout.fillWidth: true
                label: L.t("Equipe", "Equipo", "Team")
                placeholder: L.t("Equipe", "Equipo", "Team")
                controller: tela.equipeDropdown
            }
        }

        TituloMultiencoste {
            text: L.t("Responsável Vagões", "Responsable Vagones", "Responsible for Wagons")
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            IconeMultiencoste {
                name: "person"
            }

            SearchableDropdown {
                objectName: "responsavel"
                Layout.fillWidth: true
                label: L.t("Responsável fechamento vagões", "Responsable cierre de vagones",
                           "Responsible for closing wagons")
                placeholder: L.t("Responsável fechamento vagões", "Responsable cierre de vagones",
                                 "Responsible for closing wagons")
                controller: tela.responsavelDropdown
            }
        }

        CustomDateTimePicker {
            objectName: "dataPosicionamento"
            Layout.fillWidth: true
            Layout.topMargin: 8
            labelDate: L.t("DATA DE POSICIONAMENTO:", "FECHA DE POSICIONAMIENTO:", "POSITIONING DATE:")
            selectedDateTime: tela.dataPosicionamento
            onEdited: moment => tela.dataPosicionamento = moment
        }

        RaisedButton {
            objectName: "confirmar"
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: L.t("Confirmar", "Confirmar", "Confirm")
            Accessible.name: text
            onClicked: tela.verifyAllCampos()
        }
    }
}
