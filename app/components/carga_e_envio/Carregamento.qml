import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// A load the screen waits for: a thin bar while it (or another lookup of the screen) runs, and
// "Falha ao carregar os dados." with its retry once it failed. Every list a clerk waits for is drawn by it.
ColumnLayout {
    id: carregamento

    property EstadoCarga estado: null
    // Other lookups of the screen shown by the same bar.
    property bool outrosCarregando: false
    // The bar's room is kept while nothing loads, so what stands below never moves when a load starts.
    property bool reservarEspaco: false
    // The bar's colour: the theme's, or white over the app's colour.
    property color cor: AppTheme.color
    readonly property bool carregando: (estado !== null && estado.carregando) || outrosCarregando

    spacing: 4

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 4
        visible: carregamento.carregando || carregamento.reservarEspaco

        ProgressBar {
            objectName: "barraCarregando"
            anchors.fill: parent
            visible: carregamento.carregando
            indeterminate: visible
            Material.accent: carregamento.cor
            Accessible.name: L.t("Carregando", "Cargando", "Loading")
        }
    }

    FalhaCarregar {
        objectName: "falhaCarregar"
        Layout.fillWidth: true
        visible: carregamento.estado !== null && carregamento.estado.falhou
        onTentar: carregamento.estado.tentarDeNovo()
    }
}
