import QtQuick
import QtQuick.Controls.Material

ApplicationWindow {
    id: window

    title: "Tarvelin - Dromik"
    x: 10
    y: 10
    width: 1280
    height: 720
    visible: true

    Material.theme: Material.System
}
