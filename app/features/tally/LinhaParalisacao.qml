import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik

// One time row of the stoppage screen: the timer button, its padded label and the time shown.
RowLayout {
    id: linha

    property string icone
    property string rotulo
    property string acao: L.t("Registrar horário", "Registrar hora", "Record time") // the button's accessible name
    property string texto

    signal acionado()

    Layout.fillWidth: true
    spacing: 8

    ToolButton {
        objectName: linha.objectName + "Botao"
        implicitWidth: 56
        implicitHeight: 56
        Accessible.name: linha.acao
        onClicked: linha.acionado()

        // It starts or ends the stoppage: a double tap is one.
        PressaoUnica {}

        contentItem: Icon {
            name: linha.icone
            size: 45
            color: AppTheme.accentText
        }
    }

    Label {
        objectName: linha.objectName + "Texto"
        Layout.fillWidth: true
        text: linha.rotulo + linha.texto
        elide: Text.ElideRight
    }
}
