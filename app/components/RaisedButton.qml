import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik

// The filled button of most screens: `fill` as background (the flavor colour unless told), white text,
// grey when disabled, at least 88 by 36, rectangular with corners of radius 2.
Button {
    id: control

    property color fill: AppTheme.color
    readonly property buttonStyle buttonStyle: AppTheme.buttonStyle(fill)

    leftPadding: buttonStyle.horizontalPadding
    rightPadding: buttonStyle.horizontalPadding
    topPadding: buttonStyle.verticalPadding
    bottomPadding: buttonStyle.verticalPadding
    implicitWidth: Math.max(buttonStyle.minimumWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(buttonStyle.minimumHeight, implicitContentHeight + topPadding + bottomPadding)

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.enabled ? control.buttonStyle.foreground : control.buttonStyle.disabledForeground
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: control.buttonStyle.radius
        color: control.enabled ? control.buttonStyle.background : control.buttonStyle.disabledBackground
        opacity: control.down ? 0.85 : 1
    }

    Accessible.name: text
}
