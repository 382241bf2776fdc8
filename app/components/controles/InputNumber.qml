import QtQuick
import Dromik

// The numeric twin of Input: digits only (anything else typed or pasted is dropped), no icons.
Input {
    digitsOnly: true
}
