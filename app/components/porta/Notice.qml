import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik

// A short notice at the bottom of the window ("Copiado!"), gone after two seconds.
ToolTip {
    id: notice

    function show(message: string) {
        text = message
        open()
    }

    parent: Overlay.overlay
    x: (parent ? parent.width - width : 0) / 2
    y: parent ? parent.height - height - 24 : 0
    timeout: 2000

    contentItem: Text {
        text: notice.text
        color: "white"
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }
}
