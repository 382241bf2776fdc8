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

        // The tiles stand in a positioner, not in a layout: a layout of this Qt keeps a removed tile until its next
        // polish, and a resize before then reads it freed.
        Grid {
            id: grade
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: 2
            rowSpacing: 12
            columnSpacing: 12

            Repeater {
                model: screen.model.titulosMenus

                CartaoHubTally {
                    required property string modelData
                    required property int index

                    objectName: "menu" + index
                    width: (grade.width - grade.columnSpacing) / 2
                    height: 110
                    text: modelData
                    iconName: screen.model.iconesMenus[index]
                    onClicked: screen.model.abrirMenu(index)
                }
            }
        }
    }
}
