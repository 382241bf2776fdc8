import QtQuick

// A Material icon by its name ("arrow_back", "location_on"), drawn with the icon font.
Text {
    property string name
    property real size: 24

    text: name
    font.family: "Material Icons"
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
