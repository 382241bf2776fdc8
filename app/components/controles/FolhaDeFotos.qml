pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// A bottom sheet of photo inputs, `porLinha` on a row. Each tile (a map) gives its `indice` (what the owner
// is told), `numero`, `rotulo` (the caption), `estado` and `endereco` (the picture's image address):
// "guardada", on the server, is shown and not retaken; "local", taken here, shows with a button that drops
// it; any other state offers the camera. With `comVisualizacao` a tap on a picture taken here shows it at
// full size.
Drawer {
    id: folha

    property var tiles: []
    property int porLinha: 2
    property bool comVisualizacao: false
    readonly property real larguraEntrada: (conteudo.width - (porLinha - 1) * 20) / porLinha

    // The clerk asks for a picture for the tile, or drops the one taken here.
    signal adicionar(int indice)
    signal remover(int indice)

    parent: Overlay.overlay
    edge: Qt.BottomEdge
    width: parent ? parent.width : 0
    height: parent ? parent.height * 0.75 : 0
    modal: true
    interactive: opened

    background: Rectangle {
        // The lower corners stand below the window: only the upper ones show rounded.
        height: parent.height + 25
        radius: 25
        color: Material.backgroundColor
    }

    ScrollView {
        id: rolagem
        anchors.fill: parent
        anchors.margins: 16
        contentWidth: availableWidth

        Flow {
            id: conteudo
            width: rolagem.availableWidth
            spacing: 20

            Repeater {
                model: folha.tiles
                delegate: EntradaFoto {}
            }
        }
    }

    Popup {
        id: visualizacao

        property string endereco

        parent: Overlay.overlay
        anchors.centerIn: parent
        width: parent ? parent.width * 0.9 : 0
        height: parent ? parent.height * 0.9 : 0
        modal: true
        padding: 0
        onClosed: endereco = ""
        background: Rectangle { color: "black"; radius: 6 }

        Image {
            objectName: "visualizacaoFoto"
            anchors.fill: parent
            source: visualizacao.endereco
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }
        TapHandler { onTapped: visualizacao.close() }
        RoundButton {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 8
            focusPolicy: Qt.NoFocus
            contentItem: Icon { name: "close"; size: 20; color: "white" }
            Material.background: Qt.rgba(0, 0, 0, 0.5)
            Accessible.name: L.t("Fechar", "Cerrar", "Close")
            onClicked: visualizacao.close()
        }
    }

    component EntradaFoto: ColumnLayout {
        id: entrada

        required property var modelData
        readonly property bool guardada: modelData.estado === "guardada"
        readonly property bool local: modelData.estado === "local"

        width: folha.larguraEntrada
        spacing: 8

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: entrada.modelData.rotulo
            font.bold: true
        }

        // Stored on the server: shown only.
        Rectangle {
            visible: entrada.guardada
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 120
            implicitHeight: 120
            radius: 8
            clip: true
            color: Qt.rgba(ScreenColors.neutral.r, ScreenColors.neutral.g, ScreenColors.neutral.b, 0.15)
            Icon {
                anchors.centerIn: parent
                visible: entrada.modelData.endereco.length === 0
                name: "check_circle"
                size: 36
                color: AppTheme.successColor
            }
            Image {
                anchors.fill: parent
                source: entrada.guardada ? entrada.modelData.endereco : ""
                sourceSize.width: 240
                sourceSize.height: 240
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }
        }

        // Taken here, or the place to take it.
        Rectangle {
            visible: !entrada.guardada
            objectName: "entradaFoto" + entrada.modelData.numero
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 100
            implicitHeight: 100
            radius: 6
            color: Qt.rgba(ScreenColors.neutral.r, ScreenColors.neutral.g, ScreenColors.neutral.b, 0.12)
            border.color: ScreenColors.neutral
            Accessible.role: Accessible.Button
            Accessible.name: L.t("Foto ", "Foto ", "Photo ") + entrada.modelData.numero

            Image {
                anchors.fill: parent
                anchors.margins: 1
                visible: entrada.local
                source: entrada.local ? entrada.modelData.endereco : ""
                sourceSize.width: 200
                sourceSize.height: 200
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }
            Icon {
                anchors.centerIn: parent
                visible: !entrada.local
                name: "add_a_photo"
                size: 36
                color: ScreenColors.neutral
            }
            MouseArea {
                anchors.fill: parent
                enabled: !entrada.local || folha.comVisualizacao
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    if (!entrada.local) {
                        folha.adicionar(entrada.modelData.indice)
                    } else {
                        visualizacao.endereco = entrada.modelData.endereco
                        visualizacao.open()
                    }
                }
            }
            RoundButton {
                visible: entrada.local
                objectName: "removerFoto" + entrada.modelData.numero
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: -6
                width: 30
                height: 30
                padding: 0
                focusPolicy: Qt.NoFocus
                Material.background: AppTheme.failureColor
                contentItem: Icon { name: "close"; size: 16; color: "white" }
                Accessible.name: L.t("Remover foto ", "Quitar foto ", "Remove photo ") + entrada.modelData.numero
                // After the tap is done with: the removal rebuilds the tiles, this button with it.
                onClicked: Qt.callLater(folha.remover, entrada.modelData.indice)
            }
        }
    }
}
