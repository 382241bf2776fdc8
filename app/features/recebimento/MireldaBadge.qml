import QtQuick
import Dromik
import Dromik.Recebimento

// A small rounded label with a sparkle icon, for hints such as a planned receiving's compatibility.
Rectangle {
    id: badge

    property string label
    property color fill: ScreenColors.info

    radius: 12
    color: fill
    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 6

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4

        Icon {
            name: "auto_awesome"
            size: 12
            color: "white"
            anchors.verticalCenter: parent.verticalCenter
        }

        Text {
            text: badge.label
            color: "white"
            font.bold: true
            font.pixelSize: 11
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Accessible.role: Accessible.StaticText
    Accessible.name: label
}
