import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A line of a worker's tile: white, size 14, wrapping when the tile is narrow.
Label {
    Layout.fillWidth: true
    color: "white"
    font.pixelSize: 14
    wrapMode: Text.Wrap
}
