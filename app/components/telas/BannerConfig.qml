import QtQuick
import Dromik

// What the flavor ribbon shows: the flavor's name on the flavor's colour, unless a screen says otherwise.
QtObject {
    property string bannerName: AppTheme.flavorName
    property color bannerColor: AppTheme.color
}
