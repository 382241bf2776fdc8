import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Despacho
import DromikTools

// The registered-dispatch page's body with a sample dispatch, for review in both themes until the dispatch
// screen pushes the page. Not shipped.
ApplicationWindow {
    width: 1000
    height: 760
    visible: true
    title: "Despacho registrado"
    Material.theme: AppTheme.materialTheme
    Material.primary: AppTheme.color
    Material.accent: AppTheme.color
    color: AppTheme.background
    font.capitalization: Font.MixedCase // captions as written, as in the program's window

    GaleriaDespacho { id: amostra }

    FormCard {
        anchors.centerIn: parent
        width: parent.width * 0.9
        height: parent.height * 0.85

        ConteudoDespachoRegistrado {
            Layout.fillWidth: true
            mostrarDespachosDoTurno: true
            model: DespachoRegistradoModel {
                registrado: amostra.registrado
                nave: "MV Costa Verde - V-601/26"
            }
        }
    }
}
