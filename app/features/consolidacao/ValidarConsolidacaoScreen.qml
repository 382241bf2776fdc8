pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Consolidacao

// The approval of a consolidated container: a delivery line, one of its containers with its number, tare, MGW
// and seal, at least five of its six photos, and APROVAR CONSOLIDADO. Every rule lives in the model.
TelaFeature {
    id: screen

    objectName: "ValidarConsolidacaoScreen"
    titulo: L.t("VALIDAR CONSOLIDAÇÃO", "VALIDAR CONSOLIDADO", "VALIDATE CONSOLIDATION")
    envio: model.envio
    consultaUnitAtiva: false
    iconeConsulta: "check_circle_outline"

    readonly property ValidarConsolidacaoModel model: ValidarConsolidacaoModel {}

    FormCard {
        anchors.centerIn: parent
        width: screen.width * 0.9
        height: screen.height * 0.8

        ProgressBar {
            objectName: "carregando"
            Layout.fillWidth: true
            visible: screen.model.carregando
            indeterminate: true
            Material.accent: AppTheme.color
        }

        SearchableDropdown {
            objectName: "linha"
            Layout.fillWidth: true
            label: L.t("Planejamento de Consolidação", "Planimetría de Consolidado", "Consolidation Planning")
            placeholder: L.t("Selecione um booking", "Seleccione una reserva", "Select a booking")
            controller: screen.model.linhas
            delegateEntrada: cartaoLinha
            delegateEscolhido: cartaoLinha
        }

        SearchableDropdown {
            objectName: "container"
            Layout.fillWidth: true
            comBusca: false
            label: L.t("Selecionar Contêiner", "Seleccionar Contenedor", "Select Container")
            placeholder: L.t("Selecione um contêiner para validar", "Seleccione un contenedor para validar",
                             "Select a container to validate")
            controller: screen.model.containers
            delegateEntrada: entradaContainer
            delegateEscolhido: containerEscolhido
        }

        ReadOnlyField {
            objectName: "numeroContainer"
            Layout.fillWidth: true
            label: L.t("Nº Contêiner", "Nº Contenedor", "Container No")
            text: screen.model.containerTexto
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            ReadOnlyField {
                objectName: "tara"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Tara do Contêiner (ton)", "Tara del Contenedor (ton)", "Container Tare (ton)")
                text: screen.model.taraTexto
            }
            ReadOnlyField {
                objectName: "mgw"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: "MGW (ton)"
                text: screen.model.mgwTexto
            }
        }

        ReadOnlyField {
            objectName: "selo"
            Layout.fillWidth: true
            label: L.t("Selo de Exportação", "Sello de Exportación", "Export Seal")
            text: screen.model.seloTexto
        }

        // Photos may be taken before a container is chosen.
        CartaoBotao {
            id: barraFotos
            objectName: "tirarFotos"
            Layout.fillWidth: true
            implicitHeight: 50
            text: L.t("Tirar Fotos do Contêiner", "Tomar Fotos del Contenedor", "Take Container Photos")
            onClicked: folha.open()
            background: Rectangle { radius: 4; color: AppTheme.color }
            contentItem: RowLayout {
                spacing: 8
                Item { Layout.fillWidth: true }
                Icon { name: "photo_camera"; size: 22; color: "white" }
                Label { text: barraFotos.text; color: "white"; font.bold: true }
                Item { Layout.fillWidth: true }
            }
        }

        Label {
            objectName: "contagemFotos"
            text: L.t("Fotos Registradas: ", "Fotos Registradas: ", "Registered Photos: ") + screen.model.fotosRegistradas
                  + L.t("/6 (Mínimo obrigatório: 5)", "/6 (Mínimo obligatorio: 5)", "/6 (Mandatory minimum: 5)")
        }

        ListView {
            objectName: "miniaturas"
            Layout.fillWidth: true
            implicitHeight: 100
            visible: screen.model.fotosRegistradas > 0
            orientation: ListView.Horizontal
            spacing: 10
            clip: true
            model: screen.model.miniaturas
            delegate: Miniatura {}
        }

        RaisedButton {
            id: aprovar
            objectName: "aprovar"
            Layout.fillWidth: true
            fill: AppTheme.successColor
            enabled: screen.model.podeAprovar
            text: screen.model.carregando ? "" : rotulo
            Accessible.name: rotulo
            onClicked: screen.model.aprovarItem()
            readonly property string rotulo: L.t("APROVAR CONSOLIDADO", "APROBAR CONSOLIDADO", "APPROVE CONSOLIDATION")
            BusyIndicator {
                anchors.centerIn: parent
                width: 28
                height: 28
                running: screen.model.carregando
                visible: running
                Material.accent: "white"
            }
        }

        CaixaPendencias {
            objectName: "pendencias"
            Layout.fillWidth: true
            textos: screen.model.pendencias
        }
    }

    FolhaDeFotos {
        id: folha
        objectName: "folhaFotos"
        comVisualizacao: true
        tiles: visible ? screen.model.fotosTiles : []
        onAdicionar: slot => screen.model.adicionarFoto(slot)
        onRemover: slot => screen.model.removerFoto(slot)
    }

    Component {
        id: cartaoLinha
        CartaoLinha {}
    }

    Component {
        id: entradaContainer
        EntradaContainer {}
    }

    Component {
        id: containerEscolhido
        ContainerEscolhido {}
    }

    // A delivery line: its priority and booking over its client and product.
    component CartaoLinha: CartaoLinhaPlano {
        id: linha

        required titulo
        required subtitulo
        required habilitado
        required selecionado
        required index
        required extras

        spacing: 2

        Label { Layout.fillWidth: true; text: linha.subtitulo; elide: Text.ElideRight; opacity: 0.8 }
    }

    // A container of the line, framed green once approved and amber before.
    component EntradaContainer: Rectangle {
        id: entrada

        required property string titulo
        required property string subtitulo
        required property bool habilitado
        required property bool selecionado
        required property bool destacada
        required property int index
        readonly property color corMoldura: destacada ? AppTheme.successColor : ScreenColors.warning

        width: parent ? parent.width : 0
        implicitHeight: textos.implicitHeight + 16
        radius: 6
        color: Qt.rgba(corMoldura.r, corMoldura.g, corMoldura.b, 0.08)
        border.width: 2
        border.color: corMoldura

        Column {
            id: textos
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.margins: 10
            spacing: 2
            Label { width: parent.width; text: entrada.titulo; font.bold: true; elide: Text.ElideRight }
            Label { width: parent.width; text: entrada.subtitulo; font.pixelSize: 12; elide: Text.ElideRight }
        }
    }

    // The chosen container: its number and, in brackets, its seal.
    component ContainerEscolhido: Label {
        required property string titulo
        required property string subtitulo
        required property bool habilitado
        required property bool selecionado
        required property int index
        required property var extras

        width: parent ? parent.width : 0
        text: extras.escolhido ?? titulo
        font.pixelSize: 15
        elide: Text.ElideRight
    }

    // A photo taken, with the button that drops it.
    component Miniatura: Rectangle {
        id: miniatura

        required property var modelData

        width: 80
        height: 100
        radius: 4
        color: Qt.rgba(ScreenColors.neutral.r, ScreenColors.neutral.g, ScreenColors.neutral.b, 0.15)

        Image {
            anchors.fill: parent
            anchors.margins: 2
            source: miniatura.modelData.endereco
            sourceSize.width: 160
            sourceSize.height: 200
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }

        RoundButton {
            objectName: "removerMiniatura" + miniatura.modelData.numero
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: -4
            width: 28
            height: 28
            padding: 0
            focusPolicy: Qt.NoFocus
            Material.background: AppTheme.failureColor
            contentItem: Icon { name: "close"; size: 16; color: "white" }
            Accessible.name: L.t("Remover foto ", "Quitar foto ", "Remove photo ") + miniatura.modelData.numero
            // After the tap is done with: the removal rebuilds the row, this button with it.
            onClicked: Qt.callLater(screen.model.removerFoto, miniatura.modelData.numero)
        }
    }
}
