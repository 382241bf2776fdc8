import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik

// The filled button of most screens: `fill` as background (the flavor colour unless told), white text,
// grey when disabled, at least 88 by 36, rectangular with corners of radius 2 unless told. An `icon.name` is drawn
// from the icon font before the text. A caption too long for a narrow button gets smaller before it is cut.
// A double click is one press: what the button writes goes once.
Button {
    id: control

    property color fill: AppTheme.color
    readonly property buttonStyle buttonStyle: AppTheme.buttonStyle(fill)
    readonly property bool hasIcon: icon.name.length > 0
    property real radius: buttonStyle.radius
    // The text's and icon's colour on a light fill, and an outline that sets it off a light ground.
    property color corTexto: buttonStyle.foreground
    property color corContorno: "transparent"

    leftPadding: buttonStyle.horizontalPadding
    rightPadding: buttonStyle.horizontalPadding
    topPadding: buttonStyle.verticalPadding
    bottomPadding: buttonStyle.verticalPadding
    implicitWidth: Math.max(buttonStyle.minimumWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(buttonStyle.minimumHeight, implicitContentHeight + topPadding + bottomPadding)

    contentItem: Item {
        id: content

        readonly property color foreground: control.enabled ? control.corTexto
                                                            : control.buttonStyle.disabledForeground
        readonly property real iconWidth: control.hasIcon ? glyph.implicitWidth + control.spacing : 0

        implicitWidth: iconWidth + caption.implicitWidth
        implicitHeight: Math.max(control.hasIcon ? glyph.implicitHeight : 0, caption.implicitHeight)

        Row {
            anchors.centerIn: parent
            spacing: control.spacing

            Icon {
                id: glyph
                visible: control.hasIcon
                name: control.icon.name
                size: Math.round(control.font.pixelSize * 1.3)
                color: content.foreground
                anchors.verticalCenter: parent.verticalCenter
            }

            Text {
                id: caption
                width: Math.min(implicitWidth, control.availableWidth - content.iconWidth)
                text: control.text
                font: control.font
                color: content.foreground
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 11
                minimumPointSize: 8
                elide: Text.ElideRight
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    background: Rectangle {
        radius: control.radius
        color: control.enabled ? control.buttonStyle.background : control.buttonStyle.disabledBackground
        opacity: control.down ? 0.85 : 1
        border.width: control.corContorno.a > 0 ? 1 : 0
        border.color: control.corContorno
    }

    PressaoUnica {}

    Accessible.name: text
}
