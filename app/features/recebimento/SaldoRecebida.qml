import QtQuick
import QtQuick.Layouts
import Dromik

// The invoice's balance to receive and what is received of it, side by side. "Recebida" is read-only but
// enabled: a tap opens the units of the invoice (`abrirUnits`).
RowLayout {
    id: linha

    property string saldo
    property string recebida
    property string rotuloSaldo: L.t("Saldo a Rec.", "Saldo a Rec.", "Bal. to Rec.")
    property string rotuloRecebida: L.t("Qtde Rec", "Cant. Rec", "Qty Rec")

    signal abrirUnits()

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
