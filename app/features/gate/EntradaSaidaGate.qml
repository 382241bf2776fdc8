import QtQuick
import QtQuick.Layouts
import Dromik

// When the vehicle passed the gate in and out, side by side.
RowLayout {
    id: linha

    property string entrada
    property string saida
    property string rotuloSaida: L.t("Saída", "Salida", "Exit")

    Layout.fillWidth: true
    spacing: 16

    ReadOnlyField {
        objectName: "entrada"
        Layout.fillWidth: true
        label: L.t("Entrada", "Entrada", "Entry")
        text: linha.entrada
    }

    ReadOnlyField {
        objectName: "saida"
        Layout.fillWidth: true
        label: linha.rotuloSaida
        text: linha.saida
    }
}
