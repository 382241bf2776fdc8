pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Despacho

// The weighing ticket of a loose-cargo truck visit: the clerk picks the schedule from the server's search,
// sees its ticket as it will print and prints it with the round button. Only reads; every rule lives in
// TicketCargaSoltaModel.
TelaFeature {
    id: screen

    objectName: "TicketCargaSolta"
    titulo: screen.model.titulo

    readonly property TicketCargaSoltaModel model: TicketCargaSoltaModel {}

    // The schedule in the closed field: its trip number in bold over the gate-in and gate-out times in grey.
    component AgendamentoEscolhido: Column {
        id: escolhido

        required property string titulo
        required property string subtitulo
        required property bool habilitado
        required property bool selecionado
        required property int index

        width: parent ? parent.width : implicitWidth
        spacing: 1

        Label {
            width: parent.width
            text: escolhido.titulo
            font.pixelSize: 15
            font.weight: Font.Bold
            elide: Text.ElideRight
        }

        Label {
            width: parent.width
            text: escolhido.subtitulo
            font.pixelSize: 12
            elide: Text.ElideRight
            color: escolhido.Material.hintTextColor
        }
    }

    Component {
        id: agendamentoEscolhido
        AgendamentoEscolhido {}
    }

    FormCard {
        objectName: "cartaoTicketCargaSolta"
        anchors.centerIn: parent
        width: parent.width * 0.9
        height: parent.height * 0.8

        SearchableDropdown {
            objectName: "agendamento"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(parent.width, screen.width * 0.83)
            Layout.topMargin: 10
            Layout.bottomMargin: 10
            controller: screen.model.agendamentos
            label: L.t("Agendamento", "Programación", "Schedule")
            placeholder: L.t("Selecione um agendamento", "Seleccione una programación", "Select a schedule")
            delegateEscolhido: agendamentoEscolhido
        }

        // The page as it prints, on white; it follows every change of the ticket and of the language.
        Rectangle {
            objectName: "previaTicket"
            Layout.fillWidth: true
            Layout.preferredHeight: previa.implicitHeight + 16
            color: "white"
            radius: 10
            Accessible.role: Accessible.Graphic
            Accessible.name: screen.model.temTicket ? screen.model.titulo
                                                    : L.t("Nenhum ticket selecionado", "Ningún ticket seleccionado",
                                                          "No ticket selected")

            PreviaDeDocumento {
                id: previa
                anchors.fill: parent
                anchors.margins: 8
                documento: screen.model.documento
            }
        }
    }

    RoundButton {
        objectName: "imprimirTicket"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: 56
        height: 56
        Material.background: screen.cor
        contentItem: Icon { name: "print"; size: 24; color: "white" }
        Accessible.name: L.t("Imprimir", "Imprimir", "Print")
        onClicked: screen.model.imprimirTicket()
    }
}
