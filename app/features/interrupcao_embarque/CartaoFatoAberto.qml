import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik
import Dromik.InterrupcaoEmbarque

// The stoppage open on the hold: since when, and its cause when the catalogue knows it.
Rectangle {
    id: cartao

    property string desde // "dd/MM HH:mm"
    property string textoCausa

    implicitWidth: 280
    implicitHeight: coluna.implicitHeight + 24
    radius: 5
    color: "transparent"
    border.width: 1.5
    border.color: AppTheme.accentText
    Accessible.role: Accessible.StaticText
    Accessible.name: inicio.text + (causa.visible ? ". " + causa.text : "")

    Column {
        id: coluna

        anchors.verticalCenter: parent.verticalCenter
        x: 12
        width: parent.width - 24
        spacing: 4

        Label {
            id: inicio
            objectName: "abertaDesde"
            width: parent.width
            wrapMode: Text.Wrap
            font.weight: Font.Medium
            text: L.t("Aberta desde ", "Abierta desde ", "Open since ") + cartao.desde
        }

        Label {
            id: causa
            width: parent.width
            visible: cartao.textoCausa.length > 0
            wrapMode: Text.Wrap
            text: cartao.textoCausa
        }
    }
}
