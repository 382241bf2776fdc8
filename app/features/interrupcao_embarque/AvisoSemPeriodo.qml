import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik
import Dromik.InterrupcaoEmbarque

// The warning of a hold that has no period data in the planner: nothing can be recorded on it.
Rectangle {
    id: aviso

    property int numero

    readonly property color laranja: ScreenColors.notice

    implicitWidth: 280
    implicitHeight: texto.implicitHeight + 24
    radius: 4
    color: Qt.rgba(laranja.r, laranja.g, laranja.b, 0.14)
    Accessible.role: Accessible.AlertMessage
    Accessible.name: texto.text

    Rectangle {
        width: 4
        height: parent.height
        radius: 2
        color: aviso.laranja
    }

    Label {
        id: texto

        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        text: L.t("O porão " + aviso.numero + " não tem dados do período. Atualize os dados do período no Planejador antes de registrar.",
                  "La bodega " + aviso.numero + " no tiene datos del período. Actualícelos en el Planificador antes de registrar.",
                  "Hold " + aviso.numero + " has no period data. Update it in the Planner before recording.")
    }
}
