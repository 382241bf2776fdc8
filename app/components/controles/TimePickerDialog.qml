pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// The second step of CustomDateTimePicker: two wheels for the hour (00-23) and the minute (00-59), opened on
// the starting time. A wheel's value counts once it comes to rest. Tab reaches each wheel, and Up and Down
// turn the one with the focus.
PickerDialog {
    id: dialog

    step: DateTimePickerModel.ChoosingTime
    onAccepted: picker.acceptTime()

    contentItem: Item {
        implicitWidth: dialog.bodyWidth
        implicitHeight: 150

        RowLayout {
            anchors.fill: parent
            spacing: 8

            Wheel {
                model: 24
                currentIndex: dialog.picker.draftHour
                selected: dialog.picker.draftHour
                onSettled: index => dialog.picker.draftHour = index
                Accessible.name: L.t("Horas", "Horas", "Hours")
            }

            Wheel {
                model: 60
                currentIndex: dialog.picker.draftMinute
                selected: dialog.picker.draftMinute
                onSettled: index => dialog.picker.draftMinute = index
                Accessible.name: L.t("Minutos", "Minutos", "Minutes")
            }
        }
    }

    component Wheel: Tumbler {
        id: wheel

        property int selected
        // Radius of the drum the entries are drawn on: as tall as the wheel (a diameter twice its height).
        readonly property real drumRadius: height

        signal settled(int index)

        Layout.fillWidth: true
        Layout.fillHeight: true
        visibleItemCount: 5
        wrap: false
        focusPolicy: Qt.StrongFocus
        onMovingChanged: if (!moving) settled(currentIndex)
        onCurrentIndexChanged: if (!moving) settled(currentIndex)
        Accessible.role: Accessible.SpinBox
        Accessible.description: String(currentIndex).padStart(2, "0")

        // Where the keys go, as a focused field is outlined.
        background: Rectangle {
            color: "transparent"
            radius: 8
            border.width: wheel.visualFocus ? 2 : 0
            border.color: dialog.accent
        }

        // Spelled out as a Component: Qt 6.4 does not wrap a delegate declared inside an inline component.
        delegate: Component {
            Item {
                id: entry

                required property int index
                readonly property bool chosen: index === wheel.selected
                // How far round the drum the entry sits, in radians.
                readonly property real angle: Tumbler.displacement * height / wheel.drumRadius

                implicitHeight: 30
                opacity: Math.max(0, Math.cos(entry.angle * 2.2))
                transform: Scale {
                    origin.y: entry.height / 2
                    yScale: Math.cos(entry.angle)
                }

                Rectangle {
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 8, 72)
                    height: 30
                    radius: 8
                    color: "transparent"
                    border.width: 1.5
                    border.color: dialog.accent
                    visible: entry.chosen
                }

                Label {
                    anchors.centerIn: parent
                    text: String(entry.index).padStart(2, "0")
                    font.pixelSize: 16
                    font.bold: entry.chosen
                }
            }
        }
    }
}
