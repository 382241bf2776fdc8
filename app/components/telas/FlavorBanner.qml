import QtQuick
import QtQuick.Controls
import Dromik

// Wraps a screen's page with the flavor ribbon across its top start corner, on every screen and in every
// flavor. A long press on the corner opens the device information dialog; a tap there still reaches what
// lies beneath, such as the app bar's leading button.
Item {
    id: banner

    // The screen's page; it fills the banner.
    default property alias child: pressArea.data
    property BannerConfig bannerConfig: BannerConfig {}
    // Off on the few pages shown without the ribbon.
    property bool comFaixa: true
    // How far from the start edge an app bar's first button sits clear of the ribbon.
    readonly property real ribbonClearance: 40

    // The dialog is loaded at its first opening, not with every page.
    function openDeviceInfo() {
        const dialog = Qt.createComponent("DeviceInfoDialog.qml").createObject(banner.Overlay.overlay)
        // The linter knows only a QObject here, and `as Popup` yields null in 6.4.
        // qmllint disable
        dialog.closed.connect(dialog.destroy)
        dialog.open()
        // qmllint enable
    }

    // Qt 6.4's type information has no Qt.application.layoutDirection.
    // qmllint disable
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    // qmllint enable
    LayoutMirroring.childrenInherit: false

    CornerLongPress {
        id: pressArea
        anchors.fill: parent
        cornerSize: 50
        mirrored: banner.LayoutMirroring.enabled
        onLongPressed: banner.openDeviceInfo()
    }

    // Above the page, drawing only: presses go through it.
    Item {
        anchors.fill: parent
        clip: true
        visible: banner.comFaixa

        Item {
            id: corner
            objectName: "flavorBannerCorner"
            width: pressArea.cornerSize
            height: pressArea.cornerSize
            anchors.top: parent.top
            anchors.left: parent.left
            LayoutMirroring.enabled: pressArea.mirrored

            // A soft shadow sets the band apart from an app bar of the same colour.
            Rectangle {
                width: 84
                height: 16
                x: 34 / Math.SQRT2 - width / 2 + 1
                y: 34 / Math.SQRT2 - height / 2 + 1
                rotation: pressArea.mirrored ? 45 : -45
                color: Qt.rgba(0, 0, 0, 0.35)
                radius: 3
                antialiasing: true
            }

            // A band 12 high whose outer edge runs 40 from the corner along the diagonal.
            Rectangle {
                width: 80
                height: 12
                x: 34 / Math.SQRT2 - width / 2
                y: 34 / Math.SQRT2 - height / 2
                rotation: pressArea.mirrored ? 45 : -45
                color: banner.bannerConfig.bannerColor
                antialiasing: true

                Text {
                    anchors.fill: parent
                    text: banner.bannerConfig.bannerName
                    color: "white"
                    font.pixelSize: 10
                    font.weight: Font.Black
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
            }

            Accessible.role: Accessible.Button
            Accessible.name: L.t("Informações do Dispositivo", "Información del Dispositivo", "Device Info")
            Accessible.description: banner.bannerConfig.bannerName
            Accessible.onPressAction: banner.openDeviceInfo()
        }
    }
}
