pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik

// The support dialog: which flavor and build run on what computer, then whether the back-end services
// answer and how fast. It reads and checks anew at each opening, and closes on a click outside.
Dialog {
    id: dialog
    objectName: "deviceInfoDialog"

    component Tile: Row {
        id: tile
        required property string label
        required property string value
        padding: 5
        spacing: 4
        Accessible.role: Accessible.StaticText
        Accessible.name: label + " " + value

        Label {
            text: tile.label
            font.bold: true
        }
        Label {
            text: tile.value
        }
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 480, 480)
    height: Math.min(implicitHeight, parent ? parent.height - 48 : implicitHeight)
    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    title: L.t("Informações do Dispositivo", "Información del Dispositivo", "Device Info")
    padding: 0
    topPadding: 0
    leftPadding: 0
    rightPadding: 0
    bottomPadding: 10
    onAboutToShow: info.iniciar()

    // The type information of Qt 6.4 here has no QAbstractItemModel, this model's base.
    // qmllint disable
    DeviceInfoModel {
        id: info
        objectName: "deviceInfo"
    }
    // qmllint enable

    header: Rectangle {
        implicitHeight: heading.implicitHeight + 30
        color: AppTheme.color
        Label {
            id: heading
            anchors.fill: parent
            anchors.margins: 15
            text: dialog.title
            color: "white"
            font.pixelSize: 20
            font.weight: Font.Medium
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    contentItem: ScrollView {
        id: scroll
        clip: true
        contentWidth: availableWidth
        implicitHeight: body.implicitHeight

        Column {
            id: body
            width: scroll.availableWidth
            visible: info.deviceAvailable

            Tile {
                label: L.t("Sabor:", "Sabor:", "Flavor:")
                value: info.flavorName
            }
            Tile {
                label: L.t("Modo de Compilação:", "Modo de Compilación:", "Build Mode:")
                value: info.buildMode
            }
            Tile {
                label: L.t("Computador:", "Computadora:", "Computer:")
                value: info.computerName
            }
            Tile {
                label: L.t("Núcleos:", "Núcleos:", "Cores:")
                value: String(info.processorCores)
            }
            Tile {
                label: L.t("Memória:", "Memoria:", "Memory:")
                value: String(info.memoryMegabytes)
            }

            ProgressBar {
                width: parent.width
                // Only before the first rows: a new round keeps the rows shown until it has finished.
                visible: info.checking && checks.count === 0
                indeterminate: true
                Accessible.name: L.t("Verificando serviços", "Verificando servicios", "Checking services")
            }

            Repeater {
                id: checks
                model: info

                Row {
                    id: check
                    required property string label
                    required property string resultText
                    required property color resultColor
                    padding: 5
                    Accessible.role: Accessible.StaticText
                    Accessible.name: label + "  " + resultText

                    Label {
                        text: check.label
                        font.bold: true
                    }
                    Label {
                        text: "  " + check.resultText
                        color: check.resultColor
                        font.bold: true
                    }
                }
            }
        }
    }
}
