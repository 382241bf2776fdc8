pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik

// "Ações Pendentes:" and one line per text; nothing at all when the list is empty.
Rectangle {
    id: caixa

    property var textos: []

    visible: textos.length > 0
    implicitHeight: visible ? coluna.implicitHeight + 20 : 0
    radius: 5
    color: Qt.rgba(AppTheme.failureColor.r, AppTheme.failureColor.g, AppTheme.failureColor.b, 0.08)
    border.color: Qt.rgba(AppTheme.failureColor.r, AppTheme.failureColor.g, AppTheme.failureColor.b, 0.4)

    ColumnLayout {
        id: coluna
        anchors.fill: parent
        anchors.margins: 10
        spacing: 4

        Label {
            text: L.t("Ações Pendentes:", "Acciones Pendientes:", "Pending Actions:")
            color: AppTheme.failureColor
            font.bold: true
        }
        // Rows that come and go stand in a positioner, not in the layout: a layout of this Qt keeps a removed row until
        // its next polish, and a resize before then reads it freed.
        Column {
            id: linhas
            Layout.fillWidth: true
            spacing: coluna.spacing

            Repeater {
                model: caixa.textos
                delegate: RowLayout {
                    id: linha
                    required property string modelData
                    width: linhas.width
                    spacing: 8
                    // Beside the first line of its text, however many lines the text wraps to: centred on the
                    // height of one line of its font, which is known before the text is laid out.
                    Rectangle {
                        objectName: "marcador"
                        Layout.preferredWidth: 6
                        Layout.preferredHeight: 6
                        Layout.alignment: Qt.AlignTop
                        Layout.topMargin: Math.max(0, (metricas.height - 6) / 2)
                        radius: 3
                        color: ScreenColors.neutral
                    }
                    FontMetrics {
                        id: metricas
                        font: texto.font
                    }
                    Label {
                        id: texto
                        Layout.fillWidth: true
                        text: linha.modelData
                        wrapMode: Text.WordWrap
                        opacity: 0.85
                    }
                }
            }
        }
    }
}
