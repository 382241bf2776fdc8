import QtQuick
import QtQuick.Layouts
import Dromik

// The icon before a field of a multi-berth form.
Icon {
    Layout.alignment: Qt.AlignVCenter
    size: 28
    color: AppTheme.accentText
}
