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

    SaldoRecebida {
        saldo: campos.model ? campos.model.saldoController : ""
        recebida: campos.model ? campos.model.recebidaController : ""
        cargaUnits: campos.model ? campos.model.cargaUnits : null
        onAbrirUnits: campos.model.abrirUnitsLidas()
    }

    UnitStandardInput {
        id: unit
        objectName: "unit"
        Layout.fillWidth: true
        controller: campos.model ? campos.model.unitController : semModelo
        uppercase: true
    }
}
