import QtQuick
import Dromik

// A value the clerk reads but does not type: a disabled Input whose hint repeats its label.
Input {
    hint: label
    readOnly: true
    enabled: false
}
