pragma ComponentBehavior: Bound

import QtQuick
import Dromik

// Shows the toasts the UI port asks for over the whole window. Toasts take no pointer input: clicks go
// through to the page beneath, a window-sized toast included.
Item {
    id: host

    function show(color: color, text: string, width: real, height: real, durationMs: int, position: int,
                  keepOthers: bool, fillWindow: bool) {
        if (!keepOthers) {
            for (let i = toasts.count - 1; i >= 0; --i)
                toasts.get(i).leaving = true
        }
        toasts.append({ "toastColor": color, "toastText": text, "toastWidth": width, "toastHeight": height,
                        "durationMs": durationMs, "position": position, "fillWindow": fillWindow,
                        "leaving": false })
    }

    // What is on screen, for tests and screen readers.
    readonly property int visibleCount: repeater.count

    enabled: false // never takes input

    ListModel { id: toasts }

    Repeater {
        id: repeater
        model: toasts

        delegate: CustomToast {
            id: toast

            required property int index
            required property color toastColor
            required property string toastText
            required property real toastWidth
            required property real toastHeight
            required property int durationMs
            required property int position
            required property bool fillWindow
            required property bool leaving

            color: toastColor
            text: toastText
            width: fillWindow ? host.width : toastWidth
            height: fillWindow ? host.height : toastHeight
            x: (host.width - width) / 2
            y: position === 1 || fillWindow ? (host.height - height) / 2 : host.height - height
            scale: 0
            transformOrigin: Item.Center

            property bool closing: false

            function close() {
                if (!closing) {
                    closing = true
                    scale = 0
                }
            }

            Component.onCompleted: scale = 1
            onLeavingChanged: if (leaving) close()
            // Removed once, when it has shrunk away: at the end of its time or when a newer toast replaces it.
            onScaleChanged: if (closing && scale === 0) toasts.remove(index)

            Behavior on scale { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }

            Timer {
                interval: toast.durationMs
                running: true
                onTriggered: toast.close()
            }
        }
    }
}
