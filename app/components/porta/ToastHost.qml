pragma ComponentBehavior: Bound

import QtQuick
import Dromik

// Shows the toasts the UI port asks for over the whole window. Toasts take no pointer input: clicks go
// through to the page beneath, a window-sized toast included.
Item {
    id: host

    function show(color: color, text: string, width: real, height: real, durationMs: int, position: int,
                  keepOthers: bool, fillWindow: bool) {
        // A ListModel keeps no colour values: the colour travels as its text.
        host.enqueue({ "toastColor": color.toString(), "toastText": text, "toastWidth": width, "toastHeight": height,
                       "durationMs": durationMs, "position": position, "fillWindow": fillWindow,
                       "keepOthers": keepOthers })
    }

    // Brings the toast up now, or after the one up has had its minimum (and those before it in the queue).
    function enqueue(toast) {
        // 6.4 has no type information for ListModel.
        // qmllint disable
        const esperando = waiting.count
        // qmllint enable
        const ocupado = esperando > 0 || host.remainingMs() > 0
        // The same toast again while it is still up or waiting (a burst of one refusal) is that toast.
        if (!toast.keepOthers && ocupado && toast.toastText === newestText && toast.toastColor === newestColor)
            return
        newestText = toast.toastText
        newestColor = toast.toastColor
        if (esperando > 0 || (!toast.keepOthers && ocupado)) {
            // qmllint disable
            waiting.append(toast)
            // qmllint enable
            if (!waitTimer.running) {
                waitTimer.interval = Math.max(1, host.remainingMs())
                waitTimer.start()
            }
            return
        }
        host.present(toast)
    }

    function present(toast: var) {
        const generation = ++lastGeneration
        if (!toast.keepOthers)
            dismissedBefore = generation
        shownAt = Date.now()
        shownFor = toast.durationMs
        // qmllint disable
        toasts.append({ "toastColor": toast.toastColor, "toastText": toast.toastText, "toastWidth": toast.toastWidth,
                        "toastHeight": toast.toastHeight, "durationMs": toast.durationMs, "position": toast.position,
                        "fillWindow": toast.fillWindow, "generation": generation })
        // qmllint enable
    }

    // The first waiting toast, brought up.
    function presentWaiting() {
        // qmllint disable
        const toast = waiting.get(0)
        host.present({ "toastColor": toast.toastColor, "toastText": toast.toastText, "toastWidth": toast.toastWidth,
                       "toastHeight": toast.toastHeight, "durationMs": toast.durationMs, "position": toast.position,
                       "fillWindow": toast.fillWindow, "keepOthers": toast.keepOthers })
        waiting.remove(0)
        // qmllint enable
    }

    // How long the newest toast still has before another may take its place.
    function remainingMs(): real {
        return shownAt + Math.min(minimumMs, shownFor) - Date.now()
    }

    // What is on screen, for tests and screen readers.
    readonly property int visibleCount: repeater.count
    // Between a bottom toast and the window's edge.
    readonly property real bottomMargin: 20
    // Toasts older than this one are on their way out.
    property int dismissedBefore: 0
    property int lastGeneration: 0
    // A toast a newer one replaces stays at least this long (or its own time, when shorter), so that a success
    // followed at once by the next read's answer can be read: the newer one waits for its turn, in order.
    readonly property int minimumMs: 1500
    property real shownAt: 0
    property int shownFor: 0
    // The newest toast asked for, up or waiting.
    property string newestText
    property string newestColor

    enabled: false // never takes input

    // The type information of Qt 6.4 here has no ListModel.
    // qmllint disable
    ListModel { id: toasts }
    ListModel { id: waiting }
    // qmllint enable

    // Brings up the first waiting toast and those after it that keep others, then waits again for the next.
    Timer {
        id: waitTimer
        onTriggered: {
            // qmllint disable
            host.presentWaiting()
            while (waiting.count > 0 && waiting.get(0).keepOthers)
                host.presentWaiting()
            if (waiting.count > 0) {
                waitTimer.interval = Math.max(1, host.remainingMs())
                waitTimer.start()
            }
            // qmllint enable
        }
    }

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
