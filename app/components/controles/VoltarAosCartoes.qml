import QtQuick
import QtQuick.Controls
import Dromik

// The red back-arrow button of a hub's form: back to the cards, which the form's send holds while it is out.
RaisedButton {
    objectName: "voltarCartoes"
    enabled: !Envio.retido
    fill: AppTheme.dangerColor
    icon.name: "arrow_back"
    text: ""
    Accessible.name: L.t("Voltar", "Volver", "Back")
}
