import QtQuick
import QtQuick.Layouts

// One row of the panel: two fields side by side, each half of the card (each says Layout.fillWidth with
// Layout.preferredWidth 1, so that the row splits evenly whatever their texts).
RowLayout {
    Layout.fillWidth: true
    spacing: 16
}
