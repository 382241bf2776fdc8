import QtQuick
import QtQuick.Layouts
import Dromik

// When the vehicle's cargo operation started and ended, side by side.
RowLayout {
    id: linha

    property string inicio
    property string fim
    property string rotuloInicio: L.t("Início Operação", "Inicio Operación", "Operation Start")

    Layout.fillWidth: true
    spacing: 16

    ReadOnlyField {
        objectName: "inicioOperacao"
        Layout.fillWidth: true
        label: linha.rotuloInicio
        text: linha.inicio
    }

    ReadOnlyField {
        objectName: "fimOperacao"
        Layout.fillWidth: true
        label: L.t("Fim Operação", "Fin Operación", "Operation End")
        text: linha.fim
    }
}
