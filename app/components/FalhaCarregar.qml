import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// "Falha ao carregar os dados." in the error colour with a retry button; `tentar` is the retry.
RowLayout {
    id: falha

    signal tentar()

    spacing: 8

    Label {
        Layout.fillWidth: true
        text: L.t("Falha ao carregar os dados.", "Error al cargar los datos.", "Failed to load the data.")
        color: Material.theme === Material.Dark ? AppTheme.errorTextDark : AppTheme.errorTextLight
        wrapMode: Text.Wrap
    }

    Button {
        flat: true
        text: L.t("Tentar de novo", "Reintentar", "Try again")
        onClicked: falha.tentar()
        Accessible.name: text
    }
}
