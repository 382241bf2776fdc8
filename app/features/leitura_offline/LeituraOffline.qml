pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik
import Dromik.LeituraOffline

// The offline reading, pushed over the login: the observation, the unit field, the codes read so far (a tap
// asks to remove one) and the workbook's load and save. Every rule lives in LeituraOfflineModel.
TelaFeature {
    id: screen

    objectName: "LeituraOffline"
    titulo: L.t("Leitura Offline", "Lectura Offline", "Offline Reading")
    comMenuLateral: false

    readonly property LeituraOfflineModel model: LeituraOfflineModel {
        onFocoNaUnit: CampoDeLeitura.focarNaPaginaAtiva(unitField)
    }

    ColumnLayout {
        id: corpo

        anchors.fill: parent
        spacing: 0

        // The four parts spread evenly over the height: a spacer above, between and below each.
        Item { Layout.fillHeight: true }

        Input {
            id: observacao

            objectName: "observacao"
            Layout.preferredWidth: corpo.width * 0.83
            Layout.alignment: Qt.AlignHCenter
            label: L.t("Observação", "Observación", "Observation")
            hint: label
            multiline: true
            uppercase: true
            text: screen.model.observacao
            onTextEdited: edited => {
                screen.model.observacao = edited
                // Cut by the model: the clerk goes on typing at the end, not where the rewrite left the cursor.
                if (screen.model.observacao !== edited)
                    observacao.editor.cursorPosition = observacao.editor.length
            }
        }

        Item { Layout.fillHeight: true }

        UnitStandardInput {
            id: unitField
            objectName: "unit"
            Layout.preferredWidth: corpo.width * 0.83
            Layout.alignment: Qt.AlignHCenter
            uppercase: true
            controller: screen.model.unitController
        }

        Item { Layout.fillHeight: true }

        Rectangle {
            objectName: "listaUnits"
            Layout.preferredWidth: corpo.width * 0.9
            Layout.preferredHeight: screen.height * 0.5
            Layout.alignment: Qt.AlignHCenter
            color: "transparent"
            border.color: AppTheme.color
            border.width: 2
            radius: 10

            Flickable {
                anchors.fill: parent
                anchors.margins: 12
                clip: true
                contentWidth: width
                contentHeight: codigos.height
                flickableDirection: Flickable.VerticalFlick
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                Flow {
                    id: codigos

                    // A flow has no centring of its own: the block of lines is moved to the middle by what its
                    // widest line leaves free.
                    width: parent.width
                    x: Math.max(0, (width - childrenRect.width) / 2)
                    spacing: 16

                    Repeater {
                        model: screen.model.units

                        AbstractButton {
                            id: botaoCodigo

                            required property string modelData

                            objectName: "codigo_" + botaoCodigo.modelData
                            text: botaoCodigo.modelData
                            focusPolicy: Qt.NoFocus
                            padding: 4
                            contentItem: Label {
                                text: botaoCodigo.text
                                font.pixelSize: 16
                            }
                            onClicked: screen.model.perguntarRemocao(botaoCodigo.modelData)
                            Accessible.name: text
                        }
                    }
                }
            }
        }

        Item { Layout.fillHeight: true }

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            Item { Layout.fillWidth: true }
            RaisedButton {
                objectName: "carregar"
                text: L.t("Carregar", "Cargar", "Load")
                radius: 5
                focusPolicy: Qt.NoFocus
                onClicked: screen.model.carregarArquivo()
            }
            Item { Layout.fillWidth: true }
            RaisedButton {
                objectName: "salvar"
                text: L.t("Salvar", "Guardar", "Save")
                radius: 5
                focusPolicy: Qt.NoFocus
                onClicked: screen.model.salvarLeitura()
            }
            Item { Layout.fillWidth: true }
        }

        Item { Layout.fillHeight: true }
    }
}
