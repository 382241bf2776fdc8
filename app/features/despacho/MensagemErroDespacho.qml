import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik

// A failure of the dispatch screen, in the theme's error colour: hidden while `texto` is empty.
Label {
    id: mensagem

    property string texto

    visible: texto.length > 0
    text: texto
    wrapMode: Text.Wrap
    font.weight: Font.Medium
    color: AppTheme.materialTheme === Material.Dark ? AppTheme.errorTextDark : AppTheme.errorTextLight
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text
}
