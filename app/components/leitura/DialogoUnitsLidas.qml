import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik

// The frame of the dialogs that list the units read on a screen: boxed in the middle of the window, on
// white, its list of codes 70 % of the window high. A tap outside closes it; the unit field beneath keeps the
// keyboard (FocoNaTelaDialog). Each dialog gives the list's codes, its rows and its buttons.
FocoNaTelaDialog {
    id: dialog

    property alias nomeLista: lista.objectName
    property alias unidades: lista.model
    property alias linha: lista.delegate

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? parent.width * 0.7 + leftPadding + rightPadding : 400
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    title: L.t("Units Lidas", "Units Leídas", "Read Units")
    // On white, as every dialog of the feature screens.
    Material.theme: Material.Light
    Material.accent: AppTheme.color

    contentItem: ListView {
        id: lista

        objectName: "unitsLidas"
        implicitHeight: dialog.parent ? dialog.parent.height * 0.7 : 400
        clip: true
        ScrollBar.vertical: ScrollBar {}
    }
}
