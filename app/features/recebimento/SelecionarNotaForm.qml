pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Recebimento

// The "Selecionar Nota" form: a trip, then one of its invoices; the red back arrow returns to the cards.
ColumnLayout {
    id: form

    property ArmazenagemNota model

    spacing: 14

    SearchableDropdown {
        objectName: "viagem"
        Layout.fillWidth: true
        label: L.t("Selecione a Viagem", "Seleccionar Viaje", "Select Trip")
        controller: form.model ? form.model.viagemDropdown : null
    }

    SearchableDropdown {
        objectName: "nota"
        Layout.fillWidth: true
        visible: form.model !== null && form.model.temViagem
        label: L.t("Selecione a NF", "Seleccionar GD", "Select NF")
        controller: form.model ? form.model.nfDropdown : null
        delegateEntrada: Component { NotaDelegate {} }
    }

    VoltarAosCartoes {
        onClicked: form.model.limparEscolha()
    }

    // An invoice entry: plate and number over product and quantity, in a card with a green border once the
    // invoice is stored and a grey one before.
    component NotaDelegate: Item {
        id: entrada

        required property string titulo
        required property string subtitulo
        required property bool habilitado
        required property bool selecionado
        required property bool destacada
        required property int index

        width: parent ? parent.width : implicitWidth
        implicitWidth: 280
        implicitHeight: textos.implicitHeight + 28
        enabled: habilitado
        Accessible.role: Accessible.ListItem
        Accessible.name: titulo
        Accessible.description: subtitulo
        Accessible.selected: selecionado

        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            anchors.topMargin: 3
            anchors.bottomMargin: 3
            radius: 5
            color: entrada.selecionado ? "white" : hover.hovered ? entrada.Material.rippleColor : "transparent"
            border.width: entrada.selecionado || entrada.destacada ? 2 : 1
            border.color: entrada.destacada ? AppTheme.storedColor : Qt.rgba(0.5, 0.5, 0.5, 0.6)
        }

        HoverHandler {
            id: hover
            cursorShape: Qt.PointingHandCursor
        }

        Column {
            id: textos
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Label {
                width: parent.width
                text: entrada.titulo
                font.pixelSize: 15
                font.weight: Font.Medium
                wrapMode: Text.Wrap
                color: entrada.selecionado ? Qt.rgba(0, 0, 0, 0.87) : entrada.Material.foreground
            }

            Label {
                width: parent.width
                text: entrada.subtitulo
                font.pixelSize: 13
                wrapMode: Text.Wrap
                color: entrada.selecionado ? Qt.rgba(0, 0, 0, 0.6) : entrada.Material.secondaryTextColor
            }
        }
    }
}
