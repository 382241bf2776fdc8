import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik

// A section title of a tally form.
Label {
    Layout.fillWidth: true
    Layout.topMargin: 4
    font.bold: true
    font.pixelSize: 16
    color: AppTheme.accentText
}
