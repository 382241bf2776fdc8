import QtQuick
import QtQuick.Layouts
import Dromik

// The invoice's balance to receive and what is received of it, side by side. "Recebida" is read-only but
// enabled: a tap opens the units of the invoice (`abrirUnits`). Below them, the load of those units
// (`cargaUnits`): a thin bar while it runs, "Falha ao carregar os dados." with its retry once it failed.
ColumnLayout {
    id: linha

    property string saldo
    property string recebida
    property string rotuloSaldo: L.t("Saldo a Rec.", "Saldo a Rec.", "Bal. to Rec.")
    property string rotuloRecebida: L.t("Qtde Rec", "Cant. Rec", "Qty Rec")
    property EstadoCarga cargaUnits: null

    signal abrirUnits()

    Layout.fillWidth: true
    spacing: 4

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        ReadOnlyField {
            objectName: "saldo"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: linha.rotuloSaldo
            text: linha.saldo
        }

        ReadOnlyField {
            objectName: "recebida"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            enabled: true
            label: linha.rotuloRecebida
            text: linha.recebida
            suffixIcon: "list"
            onTapped: linha.abrirUnits()
            Accessible.role: Accessible.Button
            Accessible.name: label
            Accessible.onPressAction: linha.abrirUnits()
        }
    }

    Carregamento {
        objectName: "cargaUnits"
        Layout.fillWidth: true
        estado: linha.cargaUnits
    }
}
