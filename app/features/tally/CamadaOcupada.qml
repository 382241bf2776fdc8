import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Qt5Compat.GraphicalEffects
import Dromik

// A busy layer over part of a screen: that part blurred and dimmed under a spinner while `ativa`, and no
// tap or wheel reaches it. A key still reaches the item that had the focus; the screen's action runner
// refuses a second start while the first runs. Lay it over `origem` with the same geometry; `origem` draws its own
// background, or the blur lets the sharp part show through.
Item {
    id: camada

    property Item origem
    property bool ativa: false

    visible: ativa

    GaussianBlur {
        anchors.fill: parent
        source: camada.origem
        deviation: 4
        radius: 8
        samples: 17
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 38 / 255)
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: evento => evento.accepted = true
    }

    BusyIndicator {
        objectName: "camadaOcupada"
        anchors.centerIn: parent
        running: camada.ativa
        Material.accent: AppTheme.color
        Accessible.name: L.t("Carregando", "Cargando", "Loading")
    }
}
