import QtQuick
import Dromik

// The light/dark pill of the profile: moon on the left, sun on the right, the knob over the mode shown.
// It keeps no state: a tap asks for the other mode and the owner moves it by changing `isDark`.
Item {
    id: root

    property bool isDark: false
    // Held while the screen's send is out (Envio): a tap asks for nothing.
    readonly property bool retido: Envio.retido

    signal switched(bool dark)

    implicitWidth: 70
    implicitHeight: 32
    activeFocusOnTab: true

    Rectangle {
        id: track
        anchors.fill: parent
        radius: 30
        color: root.isDark ? ScreenColors.raisedDark : ScreenColors.switchTrackLight
        Behavior on color { ColorAnimation { duration: 300 } }
    }

    Icon {
        name: "dark_mode"
        size: 18
        color: root.isDark ? ScreenColors.moon : ScreenColors.neutral
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
    }

    Icon {
        name: "wb_sunny"
        size: 18
        color: root.isDark ? ScreenColors.neutral : ScreenColors.warning
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
    }

    Item {
        id: knob
        width: 28
        height: 28
        y: 2
        x: root.isDark ? 2 : root.width - width - 2
        Behavior on x { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }

        // No blur effect in this Qt: a faint offset disc stands in for the soft shadow.
        Rectangle {
            width: parent.width + 2
            height: width
            radius: width / 2
            x: -1
            y: 1
            color: Qt.rgba(0, 0, 0, 0.26)
            opacity: 0.6
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "white"
        }
    }

    TapHandler {
        enabled: !root.retido
        onTapped: root.switched(!root.isDark)
    }

    Keys.onSpacePressed: if (!root.retido) root.switched(!root.isDark)

    Accessible.role: Accessible.CheckBox
    Accessible.name: L.t("Tema escuro", "Tema oscuro", "Dark theme")
    Accessible.checkable: true
    Accessible.checked: root.isDark
    Accessible.onPressAction: if (!root.retido) root.switched(!root.isDark)
    Accessible.onToggleAction: if (!root.retido) root.switched(!root.isDark)
}
