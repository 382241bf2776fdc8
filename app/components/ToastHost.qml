pragma ComponentBehavior: Bound

import QtQuick
import Dromik

// Shows the toasts the UI port asks for over the whole window. Toasts take no pointer input: clicks go
// through to the page beneath, a window-sized toast included.
Item {
    id: host

    function show(color: color, text: string, width: real, height: real, durationMs: int, position: int,
                  keepOthers: bool, fillWindow: bool) {
        const generation = ++lastGeneration
        if (!keepOthers)
            dismissedBefore = generation
        // A ListModel keeps no colour values: the colour travels as its text.
        // 6.4 has no type information for ListModel.
        // qmllint disable
        toasts.append({ "toastColor": color.toString(), "toastText": text, "toastWidth": width, "toastHeight": height,
                        "durationMs": durationMs, "position": position, "fillWindow": fillWindow,
                        "generation": generation })
        // qmllint enable
    }

    // What is on screen, for tests and screen readers.
    readonly property int visibleCount: repeater.count
    // Between a bottom toast and the window's edge.
    readonly property real bottomMargin: 20
    // Toasts older than this one are on their way out.
    property int dismissedBefore: 0
    property int lastGeneration: 0

    enabled: false // never takes input

    // The type information of Qt 6.4 here has no ListModel.
    // qmllint disable
    ListModel { id: toasts }
    // qmllint enable

    Repeater {
        id: repeater
        model: toasts

        delegate: CustomToast {
            id: toast

            required property int index
            required property string toastColor
            required property string toastText
            required property real toastWidth
            required property real toastHeight
            required property int durationMs
            required property int position
            required property bool fillWindow
            required property int generation
            readonly property bool leaving: generation < host.dismissedBefore

            color: toastColor
            text: toastText
            width: fillWindow ? host.width : toastWidth
            height: fillWindow ? host.height : toastHeight
            x: (host.width - width) / 2
            y: position === 1 || fillWindow ? (host.height - height) / 2 : host.height - height - host.bottomMargin
            transformOrigin: Item.Center

            property bool closing: false

            function close() {
                if (closing)
                    return
                closing = true
                growIn.stop()
                shrinkOut.start()
            }

            onLeavingChanged: if (leaving) close()

            // Grows in and shrinks out over 400 ms; removed once it has shrunk away.
            NumberAnimation on scale {
                id: growIn
                from: 0
                to: 1
                duration: 400
                easing.type: Easing.OutCubic
            }
            NumberAnimation {
                id: shrinkOut
                target: toast
                property: "scale"
                to: 0
                duration: 400
                easing.type: Easing.InCubic
                // qmllint disable
                onFinished: toasts.remove(toast.index)
                // qmllint enable
            }

            Timer {
                interval: toast.durationMs
                running: true
                onTriggered: toast.close()
            }
        }
    }
}
