import QtQuick
import QtQuick.Controls
import Dromik

// The red back-arrow button of a hub's form: back to the cards.
RaisedButton {
    objectName: "voltarCartoes"
    fill: AppTheme.dangerColor
    icon.name: "arrow_back"
    text: ""
    Accessible.name: L.t("Voltar", "Volver", "Back")
}
