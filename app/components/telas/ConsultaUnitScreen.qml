pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik

// The unit lookup: the unit field, then the details of the unit last found, one bold label and its value
// per line. The panel is read-only and its values cannot be selected.
Item {
    id: screen

    objectName: "ConsultaUnitScreen"

    readonly property ConsultaUnitModel model: ConsultaUnitModel {
        onFocoNaUnit: CampoDeLeitura.focarNaPaginaAtiva(unitField)
    }

    // The field takes the focus as the sheet opens.
    function focarUnit() {
        unitField.forceActiveFocus()
    }

    Flickable {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.topMargin: 30
        contentHeight: content.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: parent.width
            spacing: 16

            UnitStandardInput {
                id: unitField
                objectName: "unit"
                width: parent.width
                controller: screen.model.unitController
                uppercase: true
                focus: true
            }

            Column {
                id: panel
                width: parent.width
                spacing: 4

                Repeater {
                    model: screen.model.rotulos

                    delegate: Row {
                        id: line
                        required property int index
                        required property string modelData
                        readonly property string valor: screen.model.valores[index] ?? ""

                        objectName: "linhaConsulta" + index
                        width: panel.width
                        // Read as one line, its label with its value: a value alone says nothing, and an
                        // empty one would be read as a nameless element.
                        Accessible.role: Accessible.StaticText
                        Accessible.name: modelData + valor

                        Label {
                            id: rotulo
                            text: line.modelData
                            font.bold: true
                            // Qt 6.4's type information has no Qt.application.font.
                            // qmllint disable
                            font.pixelSize: Qt.application.font.pixelSize * 1.1
                            // qmllint enable
                            Accessible.ignored: true
                        }
                        Label {
                            width: line.width - rotulo.width
                            anchors.baseline: rotulo.baseline
                            text: line.valor
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
    }
}
