import QtQuick
import QtQuick.Controls
import Dromik

// A screen that is not built yet: its route's name in the title bar and a notice saying so.
TelaFeature {
    id: screen

    property string codigo

    // Reading L.idioma makes the name follow a change of language.
    titulo: L.idioma.length >= 0 ? RouteNames.name(screen.codigo) : ""

    Label {
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: L.t("Tela temporária: esta tela ainda não está disponível nesta versão.",
                  "Pantalla temporal: esta pantalla aún no está disponible en esta versión.",
                  "Temporary page: this screen is not available in this version yet.")
    }
}
