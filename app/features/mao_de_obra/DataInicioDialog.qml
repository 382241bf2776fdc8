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

    // The days of a month; setFullYear, as Date() would take the years 0 to 99 for 1900 to 1999. This helper
    // and the three below carry no type annotations: with them, Qt 6.4's qmllint crashes on this file now and then.
    function diasDoMes(ano, mes) {
        const data = new Date(2000, 0, 1)
        data.setFullYear(ano, mes, 0)
        return data.getDate()
    }

    // A field's number as it shows it: digits alone, within its bounds; -1 when it does not read. A field
    // being typed in has not yet handed its text to its value, and OK takes no focus to make it do so.
    function mostrado(caixa, ate) {
        return numeroDe((caixa.contentItem as TextInput).text, caixa.from, ate)
    }

    function numeroDe(texto, de, ate) {
        const numero = texto.trim()
        if (!/^[0-9]{1,4}$/.test(numero))
            return -1
        const valor = Number(numero)
        return valor >= de && valor <= ate ? valor : -1
    }

    // What a field takes when its edit ends: the number typed, or its number as it was when that does not read.
    function valorDigitado(caixa, texto) {
        const lido = numeroDe(texto, caixa.from, caixa.to)
        return lido < 0 ? caixa.value : lido
    }

    // Up and Down step from the number a field shows, typed or not: what was typed becomes its value first.
    function tomarDigitado(caixa) {
        caixa.value = valorDigitado(caixa, (caixa.contentItem as TextInput).text)
    }

    // The date the three fields show, "yyyy-MM-dd", or "" while one of them shows no number of its range
    // (the day within the month and year shown).
    readonly property string escolhida: {
        const a = mostrado(ano, ano.to)
        const m = mostrado(mes, mes.to)
        const d = a < 0 || m < 0 ? -1 : mostrado(dia, diasDoMes(a, m))
        return d < 0 ? "" : ("000" + a).slice(-4) + "-" + doisDigitos(m) + "-" + doisDigitos(d)
    }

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
                to: dialog.diasDoMes(ano.value, mes.value)
                value: dialog.inicial.getDate()
                editable: true
                valueFromText: (texto, locale) => dialog.valorDigitado(dia, texto)
                Keys.onUpPressed: event => { dialog.tomarDigitado(dia); event.accepted = false }
                Keys.onDownPressed: event => { dialog.tomarDigitado(dia); event.accepted = false }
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
                valueFromText: (texto, locale) => dialog.valorDigitado(mes, texto)
                Keys.onUpPressed: event => { dialog.tomarDigitado(mes); event.accepted = false }
                Keys.onDownPressed: event => { dialog.tomarDigitado(mes); event.accepted = false }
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
                valueFromText: (texto, locale) => dialog.valorDigitado(ano, texto)
                Keys.onUpPressed: event => { dialog.tomarDigitado(ano); event.accepted = false }
                Keys.onDownPressed: event => { dialog.tomarDigitado(ano); event.accepted = false }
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
            enabled: dialog.escolhida.length > 0
            onClicked: {
                dialog.request.finishWith(dialog.escolhida)
                dialog.close()
            }
            Accessible.name: text
        }
    }
}
