import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik

// A heading between the panel's groups of figures.
Label {
    Layout.fillWidth: true
    Layout.topMargin: 6
    horizontalAlignment: Text.AlignHCenter
    font.bold: true
    font.pixelSize: Application.font.pixelSize * 1.15
    color: AppTheme.accentText
}
