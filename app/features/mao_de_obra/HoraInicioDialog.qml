pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// The start time of a worker request, in 24 hours: two wheels, light and in the flavor colour, each reached
// by Tab and turned by Up and Down. OK answers "HH:mm"; any other way out answers nothing and the field keeps
// its time.
FocoNaTelaDialog {
    id: dialog

    objectName: "horaInicioDialog"

    property DialogRequest request: null
    property int hora: 0
    property int minuto: 0
    property string textoCancelar: "CANCELAR"
    // The request's start unless the field opening it says otherwise.
    property string titulo: L.t("Horário de início", "Hora de inicio", "Start Time")

    function doisDigitos(n: int): string {
        return n < 10 ? "0" + n : "" + n
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 48, 320) : 320
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    title: titulo
    Material.theme: Material.Light
    Material.accent: AppTheme.color

    contentItem: RowLayout {
        implicitHeight: 150
        spacing: 8

        Tumbler {
            id: horas
            Layout.fillWidth: true
            Layout.fillHeight: true
            visibleItemCount: 3
            delegate: entradaRoda
            objectName: "horas"
            // Tab reaches the wheel and Up and Down turn it, as the shared time picker's wheels.
            focusPolicy: Qt.StrongFocus
            background: Rectangle {
                color: "transparent"
                radius: 8
                border.width: horas.visualFocus ? 2 : 0
                border.color: AppTheme.color
            }
            Accessible.role: Accessible.SpinBox
            Accessible.description: dialog.doisDigitos(currentIndex)
            model: 24
            currentIndex: dialog.hora
            Accessible.name: L.t("Horas", "Horas", "Hours")
        }

        Label {
            text: ":"
            font.pixelSize: 24
        }

        Tumbler {
            id: minutos
            Layout.fillWidth: true
            Layout.fillHeight: true
            visibleItemCount: 3
            delegate: entradaRoda
            objectName: "minutos"
            // Tab reaches the wheel and Up and Down turn it, as the shared time picker's wheels.
            focusPolicy: Qt.StrongFocus
            background: Rectangle {
                color: "transparent"
                radius: 8
                border.width: minutos.visualFocus ? 2 : 0
                border.color: AppTheme.color
            }
            Accessible.role: Accessible.SpinBox
            Accessible.description: dialog.doisDigitos(currentIndex)
            model: 60
            currentIndex: dialog.minuto
            Accessible.name: L.t("Minutos", "Minutos", "Minutes")
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "cancelarHora"
            flat: true
            focusPolicy: Qt.NoFocus
            text: dialog.textoCancelar
            onClicked: dialog.close()
            Accessible.name: text
        }
        Button {
            objectName: "okHora"
            flat: true
            focusPolicy: Qt.NoFocus
            text: "OK"
            onClicked: {
                dialog.request.finishWith(dialog.doisDigitos(horas.currentIndex) + ":"
                                          + dialog.doisDigitos(minutos.currentIndex))
                dialog.close()
            }
            Accessible.name: text
        }
    }

    // A wheel's entry: two digits, the chosen one bold in the flavor colour.
    Component {
        id: entradaRoda

        Label {
            required property int index
            readonly property bool escolhida: Tumbler.tumbler !== null && index === Tumbler.tumbler.currentIndex

            text: dialog.doisDigitos(index)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 22
            font.bold: escolhida
            color: escolhida ? AppTheme.color : dialog.Material.foreground
            opacity: 1.0 - Math.abs(Tumbler.displacement) / 2
        }
    }
}
