import QtQuick
import Dromik

// An icon followed by a column of lines (the lines are this item's children), as the labour tiles show.
Row {
    id: root

    property string icon
    default property alias lines: column.data

    spacing: 10

    Icon {
        name: root.icon
        color: "white"
    }

    Column {
        id: column
    }
}
