import QtQuick
import QtQuick.Layouts
import Dromik

// The frame of a multi-berth form: its card at the top of the screen, as high as its fields (scrolling once
// they pass the window's height), and the busy layer over the whole form while `ocupado`. The fields are
// the frame's children, in a column.
Item {
    id: moldura

    default property alias campos: coluna.data
    property alias nomeCartao: cartao.objectName
    property bool ocupado: false

    Item {
        id: formulario
        anchors.fill: parent

        // The blur of the busy layer needs a ground of its own.
        Rectangle {
            anchors.fill: parent
            color: AppTheme.background
        }

        FormCard {
            id: cartao
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 16
            width: Math.min(520, parent.width - 32)
            height: Math.min(implicitHeight, parent.height - 32)
            implicitHeight: coluna.implicitHeight + 32

            ColumnLayout {
                id: coluna
                Layout.fillWidth: true
                spacing: 10
            }
        }
    }

    CamadaOcupada {
        objectName: "ocupado"
        anchors.fill: formulario
        origem: formulario
        ativa: moldura.ocupado
    }
}
