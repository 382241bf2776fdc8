import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik

// The free observation of a multi-berth form, at most 250 characters, with their count beneath.
ColumnLayout {
    id: observacao

    property alias label: campo.label
    property alias text: campo.text

    spacing: 2

    Input {
        id: campo
        Layout.fillWidth: true
        prefixIcon: "comment"
        maximumLength: 250
        Accessible.name: label
    }

    Label {
        objectName: "contador"
        Layout.alignment: Qt.AlignRight
        text: campo.text.length + "/" + campo.maximumLength
        font.pixelSize: 12
        opacity: 0.7
    }
}
