import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.MaoDeObra
import Dromik.Recebimento
import DromikTools

// The shared components side by side, for review in both themes (tools/screenshots.sh). Not shipped.
ApplicationWindow {
    id: window

    width: 1100
    height: 720
    visible: true
    title: "Tarvelin - Dromik"
    Material.theme: AppTheme.materialTheme
    Material.primary: AppTheme.color
    Material.accent: AppTheme.color
    font.capitalization: Font.MixedCase // captions as written, as in the program's window

    header: ToolBar {
        Material.background: AppTheme.color
        Label {
            anchors.centerIn: parent
            text: L.t("Componentes", "Componentes", "Components")
            color: "white"
            font.pixelSize: 20
        }
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: 24
        columns: 3
        columnSpacing: 32
        rowSpacing: 24

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: 16
            Label { text: "Input / InputNumber"; font.bold: true }
            Input { label: "Placa"; hint: "ABC1D23"; text: "ABC1D23"; Layout.preferredWidth: 300 }
            Input { label: L.t("Senha", "Contraseña", "Password"); password: true; text: "segredo"; Layout.preferredWidth: 300 }
            InputNumber { label: L.t("Quantidade", "Cantidad", "Quantity"); hint: "0"; Layout.preferredWidth: 300 }
            Input { label: L.t("Observação", "Observación", "Remark"); multiline: true; text: "Linha 1\nLinha 2"; Layout.preferredWidth: 300 }
            Input { label: "Unit"; hint: "A11B010101"; enabled: false; text: "SBX0000001"; Layout.preferredWidth: 300 }
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: 16
            Label { text: L.t("Botões e selos", "Botones y sellos", "Buttons and badges"); font.bold: true }
            RowLayout {
                spacing: 12
                RaisedButton { text: L.t("SALVAR", "GUARDAR", "SAVE") }
                RaisedButton { text: L.t("SALVAR", "GUARDAR", "SAVE"); enabled: false }
                CustomBackButton {}
            }
            MireldaBadge { label: "Atende: Lote/Produto"; fill: "#2196F3" }
            MireldaBadge { label: "Atende Parcial: Lote"; fill: "#7E57C2" }
            Rectangle {
                color: AppTheme.color
                radius: 4
                implicitWidth: labour.implicitWidth + 24
                implicitHeight: labour.implicitHeight + 16
                IconListTextWidget {
                    id: labour
                    anchors.centerIn: parent
                    icon: "badge"
                    Text { text: "R.E 12345 - Ana Souza"; color: "white"; font.pixelSize: 14 }
                    Text { text: "Conferente"; color: "white"; font.pixelSize: 14 }
                }
            }
            Label { text: L.t("Lista com busca", "Lista con búsqueda", "Searchable list"); font.bold: true }
            GaleriaDropdown { id: semLote }
            GaleriaDropdown { id: loteEscolhido; estado: GaleriaDropdown.Escolhido }
            GaleriaDropdown { id: loteVazio; estado: GaleriaDropdown.RegistroVazio }
            SearchableDropdown { label: "Veiculo"; controller: semLote.controlador; Layout.preferredWidth: 300 }
            SearchableDropdown { label: "Lote"; controller: loteEscolhido.controlador; Layout.preferredWidth: 300 }
            SearchableDropdown { label: "Lote"; controller: loteVazio.controlador; Layout.preferredWidth: 300 }
            SearchableDropdown { label: "Lote"; controller: loteEscolhido.controlador; enabled: false; Layout.preferredWidth: 300 }
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: 16
            Label { text: L.t("Data e hora", "Fecha y hora", "Date and time"); font.bold: true }
            CustomDateTimePicker {
                labelDate: L.t("Chegada", "Llegada", "Arrival")
                selectedDateTime: new Date(2025, 2, 10, 7, 5)
                Layout.preferredWidth: 300
            }
            CustomDateTimePicker {
                labelDate: L.t("Saída", "Salida", "Departure")
                iconPosition: DateTimePickerModel.Left
                Layout.preferredWidth: 300
            }
            Label { text: "Toasts"; font.bold: true }
            CustomToast { color: AppTheme.successColor; text: "Unit Coletada com sucesso" }
            CustomToast { color: AppTheme.failureColor; text: "Unit inválida: use de 1 a 30 caracteres, sem tab ou quebra de linha." }
            CustomToast { color: AppTheme.failureColor; text: ""; implicitHeight: 40 }
        }
    }
}
