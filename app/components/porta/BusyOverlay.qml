import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik

// The blocking spinner: while a model has it open nothing beneath takes input.
Popup {
    id: overlay

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.NoAutoClose
    visible: UiPort ? UiPort.busy : false
    background: null

    BusyIndicator {
        running: overlay.visible
        Material.accent: AppTheme.color
        Accessible.name: L.t("Carregando", "Cargando", "Loading")
    }
}
