import QtQuick
import QtQuick.Layouts
import Dromik

// One read-only figure of a row of figures, sharing the row's width with the others.
ReadOnlyField {
    Layout.fillWidth: true
    Layout.preferredWidth: 1
}
