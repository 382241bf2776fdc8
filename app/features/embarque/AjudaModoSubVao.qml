import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Embarque

// The help line under the sub-bay choice: which loading mode the chosen sub-bay allows.
Item {
    id: ajuda

    property int situacao: TextosSubVao.Nenhuma
    property string nomeSubVao
    property string remessa
    // Read through the language, so the line changes with it.
    readonly property string texto: L.idioma.length >= 0 ? TextosSubVao.ajuda(situacao, nomeSubVao, remessa) : ""

    implicitWidth: linha.implicitWidth
    implicitHeight: linha.implicitHeight + 8

    RowLayout {
        id: linha

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Icon {
            name: "info"
            size: 16
            color: AppTheme.accentText // the primary colour, readable on either theme
            Layout.alignment: Qt.AlignTop
        }

        Label {
            objectName: "ajudaModoSubVao"
            Layout.fillWidth: true
            text: ajuda.texto
            wrapMode: Text.Wrap
            font.pixelSize: 13
        }
    }
}
