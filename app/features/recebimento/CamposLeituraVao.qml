import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.Recebimento

// What the two bay unit receiving pages share below their invoice fields: the bay, its sub-bay, the balance
// and the received count (a tap opens the invoice's units) and the unit field.
ColumnLayout {
    id: campos

    property RecebimentoUnitarioBase model
    readonly property Item unitField: unit

    spacing: 14

    // The field's own, until the page hands the model over.
    UnitInputController {
        id: semModelo
    }

    SearchableDropdown {
        objectName: "bloco"
        Layout.fillWidth: true
        label: L.t("Vão", "Bodega", "Bay")
        controller: campos.model ? campos.model.blocoDropdown : null
    }

    SearchableDropdown {
        objectName: "subBloco"
        Layout.fillWidth: true
        visible: campos.model !== null && campos.model.temSubBlocos
        label: L.t("SubVão", "Vano", "SubBay")
        controller: campos.model ? campos.model.subBlocoDropdown : null
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        ReadOnlyField {
            objectName: "saldo"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: L.t("Saldo a Rec.", "Saldo a Rec.", "Bal. to Rec.")
            text: campos.model ? campos.model.saldoController : ""
        }

        // Read-only but enabled: a tap opens the units of the invoice.
        ReadOnlyField {
            objectName: "recebida"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            enabled: true
            label: L.t("Qtde Rec", "Cant. Rec", "Qty Rec")
            text: campos.model ? campos.model.recebidaController : ""
            suffixIcon: "list"
            onTapped: campos.model.abrirUnitsLidas()
            Accessible.role: Accessible.Button
            Accessible.name: label
            Accessible.onPressAction: campos.model.abrirUnitsLidas()
        }
    }

    UnitStandardInput {
        id: unit
        objectName: "unit"
        Layout.fillWidth: true
        controller: campos.model ? campos.model.unitController : semModelo
        uppercase: true
    }
}
