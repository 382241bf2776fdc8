import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// The start date of a worker request: day, month and year, light and in the flavor colour. OK answers
// "yyyy-MM-dd"; any other way out answers nothing and the field keeps its date.
FocoNaTelaDialog {
    id: dialog

    objectName: "dataInicioDialog"

    property DialogRequest request: null
    property date inicial: new Date()
    property int anoMinimo: 1
    property int anoMaximo: 5000
    property string textoCancelar: "CANCELAR"
    // The request's start unless the field opening it says otherwise.
    property string titulo: L.t("Data de início", "Fecha de inicio", "Start Date")

    function doisDigitos(n: int): string {
        return n < 10 ? "0" + n : "" + n
    }

    readonly property string escolhida: ("000" + ano.value).slice(-4) + "-" + doisDigitos(mes.value) + "-"
                                        + doisDigitos(dia.value)

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 48, 560) : 520
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    title: titulo
    Material.theme: Material.Light
    Material.accent: AppTheme.color
    Material.primary: AppTheme.color

    // Day, month and year side by side where the three fit whole, one under the other otherwise: a number is
    // never covered by its minus and plus buttons.
    contentItem: GridLayout {
        id: campos
        columns: dialog.availableWidth >= dia.implicitWidth + mes.implicitWidth + ano.implicitWidth
                                           + 2 * columnSpacing ? 3 : 1
        columnSpacing: 12
        rowSpacing: 8

        ColumnLayout {
            Layout.fillWidth: true
            Label { text: L.t("Dia", "Día", "Day") }
            SpinBox {
                id: dia
                objectName: "dia"
                Layout.fillWidth: true
                Layout.minimumWidth: implicitWidth
                from: 1
                // The days of the month chosen.
                to: new Date(ano.value, mes.value, 0).getDate()
                value: dialog.inicial.getDate()
                editable: true
                Accessible.name: L.t("Dia", "Día", "Day")
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Label { text: L.t("Mês", "Mes", "Month") }
            SpinBox {
                id: mes
                objectName: "mes"
                Layout.fillWidth: true
                Layout.minimumWidth: implicitWidth
                from: 1
                to: 12
                value: dialog.inicial.getMonth() + 1
                editable: true
                Accessible.name: L.t("Mês", "Mes", "Month")
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Label { text: L.t("Ano", "Año", "Year") }
            SpinBox {
                id: ano
                objectName: "ano"
                Layout.fillWidth: true
                Layout.minimumWidth: Math.max(160, implicitWidth)
                from: dialog.anoMinimo
                to: dialog.anoMaximo
                value: dialog.inicial.getFullYear()
                editable: true
                textFromValue: (valor, locale) => "" + valor
                valueFromText: (texto, locale) => parseInt(texto)
                Accessible.name: L.t("Ano", "Año", "Year")
            }
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "cancelarData"
            flat: true
            focusPolicy: Qt.NoFocus
            text: dialog.textoCancelar
            onClicked: dialog.close()
            Accessible.name: text
        }
        Button {
            objectName: "okData"
            flat: true
            focusPolicy: Qt.NoFocus
            text: "OK"
            onClicked: {
                dialog.request.finishWith(dialog.escolhida)
                dialog.close()
            }
            Accessible.name: text
        }
    }
}
