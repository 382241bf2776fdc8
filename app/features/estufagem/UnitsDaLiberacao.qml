pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik
import Dromik.Estufagem

// What the withdrawal and the transfer screens share below their own fields: the unit field, the codes read
// (a tap asks before one leaves the list), their count and CONFIRMAR, with its spinner while the list is sent.
ColumnLayout {
    id: root

    property LiberacaoDeUnits modelo
    property real larguraLista: width
    property real alturaLista: 200

    spacing: 14

    Connections {
        target: root.modelo
        function onFocoNaUnit() { unitField.forceActiveFocus() }
    }

    UnitStandardInput {
        id: unitField
        objectName: "unit"
        Layout.fillWidth: true
        enabled: root.modelo !== null

        // Loaded without a model (the QML load test), the field keeps a controller of its own.
        Binding on controller {
            when: root.modelo !== null
            value: root.modelo ? root.modelo.unitController : null
        }
    }

    CaixaDeCodigos {
        objectName: "listaUnits"
        Layout.fillWidth: true
        Layout.maximumWidth: root.larguraLista
        Layout.preferredHeight: root.alturaLista
        Layout.alignment: Qt.AlignHCenter
        radius: 10
        codigos: root.modelo !== null ? root.modelo.units : []
        onCodigoTocado: codigo => { if (root.modelo !== null) root.modelo.perguntarRemocao(codigo) }
    }

    Label {
        objectName: "totalUnits"
        Layout.fillWidth: true
        text: L.t("Total de Units: ", "Total de Units: ", "Total Units: ")
              + (root.modelo !== null ? root.modelo.units.length : 0)
        font.pixelSize: 16
        Accessible.name: text
    }

    BotaoConfirmar {
        Layout.alignment: Qt.AlignRight
        carregando: root.modelo !== null && root.modelo.processando
        font.pixelSize: Application.font.pixelSize * 1.2
        onClicked: if (root.modelo !== null && !root.modelo.processando) root.modelo.confirmar()
    }
}
