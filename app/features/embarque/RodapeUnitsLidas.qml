import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// The buttons of a sequence's read units: "Confirmar", "Fechar" and "Remover". Hidden buttons keep their
// place, so the others do not move under the clerk's finger.
RowLayout {
    id: rodape

    property bool confirmarMostrado: false
    property bool removerMostrado: false

    signal confirmar()
    signal fechar()
    signal remover()

    spacing: 8

    Item { Layout.fillWidth: true }

    Button {
        objectName: "confirmar"
        opacity: rodape.confirmarMostrado ? 1 : 0
        enabled: rodape.confirmarMostrado
        focusPolicy: Qt.NoFocus
        text: L.t("Confirmar", "Confirmar", "Confirm")
        Material.background: AppTheme.color
        Material.foreground: "white"
        onClicked: rodape.confirmar()
        Accessible.name: text

        // It writes, like "Remover": a double click is one press.
        PressaoUnica {}
    }
    Button {
        objectName: "fechar"
        focusPolicy: Qt.NoFocus
        flat: true
        text: L.t("Fechar", "Cerrar", "Close")
        onClicked: rodape.fechar()
        Accessible.name: text
    }
    Button {
        objectName: "remover"
        opacity: rodape.removerMostrado ? 1 : 0
        enabled: rodape.removerMostrado
        focusPolicy: Qt.NoFocus
        text: L.t("Remover", "Eliminar", "Remove")
        Material.background: AppTheme.dangerColor
        Material.foreground: "white"
        onClicked: rodape.remover()
        Accessible.name: text

        PressaoUnica {}
    }
    Item { implicitWidth: 8 }
}
