import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// The foot of a multi-berth form: its register button, disabled and drawn red while the form is busy, and
// "Voltar".
ColumnLayout {
    id: botoes

    property string text
    property bool ocupado: false

    signal registrar()
    signal voltar()

    spacing: 8

    RaisedButton {
        objectName: "registrar"
        Layout.fillWidth: true
        text: botoes.text
        enabled: !botoes.ocupado
        fill: botoes.ocupado ? Material.color(Material.Red, Material.Shade700) : AppTheme.color
        Accessible.name: text
        onClicked: botoes.registrar()
    }

    RaisedButton {
        objectName: "voltar"
        Layout.fillWidth: true
        text: L.t("Voltar", "Volver", "Back")
        Accessible.name: text
        onClicked: botoes.voltar()
    }
}
