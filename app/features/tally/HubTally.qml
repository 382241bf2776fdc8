pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Tally

// A rail tally hub: the trip type and the trip, and a tile for each tally screen, which opens only once both
// are chosen. The two hubs differ in the model's hub and in their texts; every rule lives in TallyModel.
TelaFeature {
    id: screen

    property alias hub: modelo.hub
    property string rotuloTipoViagem: L.t("Tipo Viagem", "Tipo de Viaje", "Trip Type")

    readonly property TallyModel model: TallyModel {
        id: modelo
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width * 0.9
        height: parent.height * 0.8
        spacing: 16

        FormCard {
            Layout.fillWidth: true
            Layout.preferredHeight: campos.implicitHeight + 32

            ColumnLayout {
                id: campos
                Layout.fillWidth: true
                spacing: 14

                SearchableDropdown {
                    objectName: "tipoViagem"
                    Layout.fillWidth: true
                    label: screen.rotuloTipoViagem
                    controller: screen.model.tipoViagemDropdown
                }

                SearchableDropdown {
                    objectName: "viagem"
                    Layout.fillWidth: true
                    label: L.t("Viagem", "Viaje", "Trip")
                    controller: screen.model.viagemDropdown
                }
            }
        }

        GridLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: 2
            rowSpacing: 12
            columnSpacing: 12

            Repeater {
                model: screen.model.titulosMenus

                ItemDelegate {
                    id: tile

                    required property string modelData
                    required property int index
                    readonly property string nomeDoIcone: screen.model.iconesMenus[index] ?? ""

                    objectName: "menu" + index
                    Layout.fillWidth: true
                    Layout.preferredHeight: 110
                    Layout.alignment: Qt.AlignTop
                    text: modelData
                    Accessible.name: modelData
                    onClicked: screen.model.abrirMenu(index)

                    background: Rectangle {
                        readonly property color fundo: AppTheme.materialTheme === Material.Dark ? AppTheme.cardDark
                                                                                                : "white"

                        radius: 6
                        color: tile.down || tile.hovered ? Qt.tint(fundo, tile.Material.rippleColor) : fundo
                        border.width: 1
                        border.color: AppTheme.accentText
                    }

                    contentItem: ColumnLayout {
                        spacing: 6

                        Icon {
                            Layout.alignment: Qt.AlignHCenter
                            name: tile.nomeDoIcone
                            size: 30
                            color: AppTheme.accentText
                        }

                        Label {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            text: tile.modelData
                            font.pixelSize: Application.font.pixelSize * 1.1
                            wrapMode: Text.Wrap
                            color: AppTheme.accentText
                        }
                    }
                }
            }

            Item {
                Layout.columnSpan: 2
                Layout.fillHeight: true
            }
        }
    }
}
