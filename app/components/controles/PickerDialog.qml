import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik

// The frame of the date and the time dialog: a title band with the moment chosen so far and the buttons
// Cancel and OK. It is open while its picker is at `step`; closing it any other way than OK cancels.
Dialog {
    id: dialog

    property DateTimePickerModel picker: DateTimePickerModel {}
    property int step: DateTimePickerModel.ChoosingDate
    // 70 % of the window's width, less where the window is too low for a square calendar of that size;
    // both steps share it, so the second dialog stands where the first one stood.
    property real bodyWidth: Math.max(260, Math.min(windowWidth * 0.7, windowHeight - 240))
    readonly property bool wanted: picker.step === step
    readonly property real windowWidth: parent ? parent.width : 480
    readonly property real windowHeight: parent ? parent.height : 640
    // The flavor colour, lightened where it would sink into a dark background.
    readonly property color accent: Material.theme === Material.Dark ? AppTheme.lighten(AppTheme.color, 45) : AppTheme.color
    readonly property string titleLabel: L.t("Data: ", "Fecha: ", "Date: ")
    // Side by side the two buttons must still fit over the body.
    readonly property real buttonWidth: Math.min(windowWidth * 0.32, (bodyWidth - 8) / 2)

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    title: titleLabel + picker.draftText
    onWantedChanged: wanted ? open() : close()
    // Made when its step comes (CustomDateTimePicker).
    Component.onCompleted: if (wanted) open()
    onRejected: picker.cancel()
    onClosed: if (wanted) picker.cancel()

    header: Rectangle {
        implicitHeight: 56
        color: AppTheme.color

        Row {
            anchors.centerIn: parent

            Label {
                text: dialog.titleLabel
                color: AppTheme.raisedButton.foreground
                font.bold: true
                font.pixelSize: 16
            }

            Label {
                text: dialog.picker.draftText
                color: AppTheme.raisedButton.foreground
                font.pixelSize: 16
            }
        }
    }

    footer: Item {
        implicitHeight: buttons.implicitHeight + 24

        Row {
            id: buttons
            anchors.centerIn: parent
            spacing: 8

            RaisedButton {
                width: Math.max(implicitWidth, dialog.buttonWidth)
                text: L.t("Cancelar", "Cancelar", "Cancel")
                font.pixelSize: 16
                onClicked: dialog.reject()
            }

            RaisedButton {
                width: Math.max(implicitWidth, dialog.buttonWidth)
                text: "OK"
                font.pixelSize: 16
                onClicked: dialog.accept()
            }
        }
    }
}
