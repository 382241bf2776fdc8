pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Consolidacao

// The photos of one step: the instruction, the bar that opens the capture sheet, the count, a row of tiles,
// the step's button (sections of more than one photo) and what is still missing.
ColumnLayout {
    id: secao

    property ConsolidacaoUnificadaTela tela: null
    property var indices: []
    property string instrucao
    property string pendente

    readonly property int revisao: tela ? tela.revisao : -1
    readonly property var tiles: tela && revisao >= 0 ? tela.fotosDaSecao(indices) : []
    readonly property int presentes: tela && revisao >= 0 ? tela.fotosPresentes(indices) : 0
    readonly property bool ativa: tela !== null && tela.temItemEscolhido

    spacing: 10

    CaixaInformacao { Layout.fillWidth: true; texto: secao.instrucao }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 50
        radius: 4
        color: secao.ativa ? AppTheme.color : ScreenColors.neutral
        objectName: "tirarFotos" + secao.indices.join("")
        Accessible.role: Accessible.Button
        Accessible.name: rotuloBarra.text

        RowLayout {
            anchors.centerIn: parent
            spacing: 8
            Icon { name: "photo_camera"; size: 22; color: "white" }
            Label {
                id: rotuloBarra
                text: L.t("Tirar Fotos do Contêiner", "Tomar Fotos del Contenedor", "Take Container Photos")
                color: "white"
                font.bold: true
            }
        }
        MouseArea {
            anchors.fill: parent
            enabled: secao.ativa
            cursorShape: Qt.PointingHandCursor
            onClicked: folha.open()
        }
    }

    Label {
        objectName: "contagemFotos" + secao.indices.join("")
        text: L.t("Fotos Registradas:", "Fotos Registradas:", "Registered Photos:") + " " + secao.presentes + "/"
              + secao.indices.length
        font.bold: true
    }

    ListView {
        Layout.fillWidth: true
        implicitHeight: 108
        orientation: ListView.Horizontal
        spacing: 10
        clip: true
        model: secao.tiles
        delegate: TileFoto {}
    }

    BotaoEtapa {
        visible: secao.indices.length > 1
        Layout.fillWidth: true
        tela: secao.tela
        numero: secao.indices[0] === 0 ? 2 : 4
    }

    CaixaPendencias {
        Layout.fillWidth: true
        textos: secao.presentes < secao.indices.length ? [secao.pendente] : []
    }

    FolhaFotos {
        id: folha
        tela: secao.tela
        indices: secao.indices
    }

    // One photo: the picture (taken here, with its remove button, or stored), else its number and status.
    component TileFoto: Rectangle {
        id: tile

        required property var modelData
        readonly property string estado: modelData.estado
        readonly property bool temImagem: modelData.endereco.length > 0
        readonly property bool presente: estado !== "pendente"
        readonly property color corEstado: presente ? AppTheme.successColor : ScreenColors.neutral

        width: 88
        height: 108
        radius: 6
        color: temImagem ? Qt.rgba(ScreenColors.neutral.r, ScreenColors.neutral.g, ScreenColors.neutral.b, 0.15)
                         : Qt.rgba(corEstado.r, corEstado.g, corEstado.b, 0.12)
        border.color: temImagem ? "transparent" : corEstado

        Image {
            anchors.fill: parent
            anchors.margins: 2
            visible: tile.temImagem
            source: tile.modelData.endereco
            sourceSize.width: 176
            sourceSize.height: 216
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            BusyIndicator { anchors.centerIn: parent; running: parent.status === Image.Loading }
        }

        ColumnLayout {
            visible: !tile.temImagem
            anchors.fill: parent
            anchors.margins: 6
            spacing: 4
            Icon {
                Layout.alignment: Qt.AlignHCenter
                name: tile.presente ? "check_circle" : "photo_camera"
                size: 28
                color: tile.corEstado
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: tile.modelData.rotulo
                font.bold: true
                font.pixelSize: 12
            }
            Label {
                Layout.fillWidth: true
                Layout.fillHeight: true
                text: tile.presente ? L.t("Concluído", "Completado", "Completed")
                                                  : L.t("Ainda existem etapas pendentes.", "Aún existen etapas pendientes.",
                                                        "There are still pending steps.")
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                font.pixelSize: 10
                opacity: 0.8
            }
        }

        RoundButton {
            visible: tile.estado === "local"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: -4
            width: 28
            height: 28
            padding: 0
            focusPolicy: Qt.NoFocus
            Material.background: AppTheme.failureColor
            contentItem: Icon { name: "close"; size: 16; color: "white" }
            Accessible.name: L.t("Remover foto ", "Quitar foto ", "Remove photo ") + tile.modelData.numero
            // After the tap is done with: the removal rebuilds the tiles, this button with it.
            onClicked: Qt.callLater(secao.tela.removerFoto, tile.modelData.indice)
        }
    }
}
