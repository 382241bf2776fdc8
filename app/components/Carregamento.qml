import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// A load the screen waits for: a thin bar while it (or another lookup of the screen) runs, and
// "Falha ao carregar os dados." with its retry once it failed.
ColumnLayout {
    id: carregamento

    property EstadoCarga estado: null
    // Other lookups of the screen shown by the same bar.
    property bool outrosCarregando: false

    spacing: 4

    ProgressBar {
        Layout.fillWidth: true
        Layout.preferredHeight: 4
        visible: (carregamento.estado !== null && carregamento.estado.carregando) || carregamento.outrosCarregando
        indeterminate: visible
        Material.accent: AppTheme.color
    }

    FalhaCarregar {
        objectName: "falhaCarregar"
        Layout.fillWidth: true
        visible: carregamento.estado !== null && carregamento.estado.falhou
        onTentar: carregamento.estado.tentarDeNovo()
    }
}
