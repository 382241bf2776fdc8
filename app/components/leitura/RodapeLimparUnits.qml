import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik

// The foot of a units dialog whose rows are marked by a tap: "Limpar", at the right, while any row is marked.
Item {
    id: rodape

    property bool mostrado: false
    property bool habilitado: true

    signal limpar()

    implicitHeight: 60

    Button {
        objectName: "limpar"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        visible: rodape.mostrado
        enabled: rodape.habilitado
        focusPolicy: Qt.NoFocus
        text: L.t("Limpar", "Limpiar", "Clear")
        Material.background: AppTheme.dangerColor
        Material.foreground: "white"
        onClicked: rodape.limpar()
        Accessible.name: text
    }
}
