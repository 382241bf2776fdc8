import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik

// The back button of the receiving and labour hubs: a white back arrow on the flavor colour. It does not
// navigate by itself; the owner decides what `pressed` means.
RaisedButton {
    id: control

    leftPadding: 16
    rightPadding: 16
    topPadding: 6
    bottomPadding: 6
    implicitWidth: 64
    implicitHeight: 36

    contentItem: Icon {
        name: "arrow_back"
        color: "white"
    }

    Accessible.name: L.t("Voltar", "Volver", "Back")
}
