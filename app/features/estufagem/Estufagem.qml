import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Estufagem

// Container stuffing: booking, container, shipment, empty pick-up and seal, then the units read into the
// container, their counter (a tap lists them) and CONFIRMAR. Every rule lives in EstufagemModel and its parts.
TelaFeature {
    id: screen

    objectName: "Estufagem"
    titulo: L.t("ESTUFAGEM", "CONSOLIDADO", "STUFFING")
    envio: model.confirmacao.acao

    readonly property EstufagemModel model: EstufagemModel {
        onFocoNaUnit: CampoDeLeitura.focarNaPaginaAtiva(unitField)
        onAbrirFolhaFotos: folhaFotos.open()
    }
    readonly property string textoNenhum: L.t("Nenhum item selecionado", "Ningún elemento seleccionado",
                                              "No item selected")

    FormCard {
        anchors.fill: parent
        anchors.margins: 12

        SearchableDropdown {
            objectName: "booking"
            Layout.fillWidth: true
            label: "Booking"
            placeholder: screen.textoNenhum
            textoNenhum: screen.textoNenhum
            controller: screen.model.bookingDropdown
        }

        SearchableDropdown {
            objectName: "container"
            Layout.fillWidth: true
            enabled: screen.model.temBooking
            label: L.t("Container", "Contenedor", "Container")
            placeholder: screen.textoNenhum
            textoNenhum: screen.textoNenhum
            controller: screen.model.containerDropdown
        }

        ReadOnlyField {
            objectName: "remessa"
            Layout.fillWidth: true
            label: L.t("Remessa", "Entrega", "Shipment")
            text: screen.model.remessa
        }

        Selecao {
            objectName: "retiradaVazio"
            Layout.fillWidth: true
            enabled: screen.model.temContainer
            label: L.t("Retirada Vazio", "Retirada de Vacío", "Empty Removal")
            lista: screen.model.retiradaVazioLista
        }

        Input {
            objectName: "lacre"
            recebeLeitura: true
            Layout.fillWidth: true
            enabled: screen.model.temContainer
            label: L.t("Lacre", "Precinto", "Seal")
            hint: label
            text: screen.model.lacre
            onTextEdited: texto => screen.model.lacre = texto
        }

        // The container photos: loaded on a tap, then shown in the sheet; sent when it closes.
        CartaoBotao {
            id: botaoFotos
            objectName: "fotosContainer"
            readonly property bool ocupado: screen.model.fotos.operacoesFotos > 0 || screen.model.confirmacao.enviando
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            Layout.preferredWidth: Math.max(screen.width * 0.4, implicitContentWidth + 24)
            Layout.preferredHeight: Math.max(screen.height * 0.07, 44)
            enabled: screen.model.fotos.podeAbrirFotos
            text: L.t("Fotos Container", "Fotos del Contenedor", "Container Photos")
            onClicked: screen.model.fotos.abrirFotos()
            background: Rectangle {
                radius: 5
                color: ScreenColors.info
                opacity: botaoFotos.enabled && !botaoFotos.ocupado ? 1 : 0.6
                border.width: 1
                border.color: Qt.darker(ScreenColors.info, 1.2)
            }
            contentItem: RowLayout {
                spacing: 8
                Item { Layout.fillWidth: true }
                Icon { name: "photo_camera"; size: 22; color: "white" }
                Label {
                    text: botaoFotos.text
                    color: "white"
                    font.pixelSize: 16
                    font.bold: true
                }
                BusyIndicator {
                    visible: botaoFotos.ocupado
                    running: visible
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    Material.accent: "white"
                }
                Item { Layout.fillWidth: true }
            }
        }

        UnitStandardInput {
            id: unitField
            objectName: "unit"
            Layout.fillWidth: true
            enabled: screen.model.temContainer
            uppercase: true
            controller: screen.model.leitura.unitController
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 12

            // A tap lists the codes read into the container.
            CartaoBotao {
                id: contador
                objectName: "contador"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: L.t("Qtde Rec", "Cant Rec", "Rec Qty") + ": " + screen.model.leitura.units.length + "/"
                      + screen.model.leitura.limiteUnitsLabel
                onClicked: unitsDialog.open()
                background: Rectangle {
                    radius: 5
                    color: "transparent"
                    border.width: 1
                    border.color: contador.Material.foreground
                }
                contentItem: Label {
                    text: contador.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 16
                }
            }

            BotaoConfirmar {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                enabled: screen.model.podeConfirmar
                carregando: screen.model.confirmacao.enviando || screen.model.carregandoContainer
                onClicked: screen.model.confirmacao.confirmar()
            }
        }

        // The codes the server had stuffed: without them CONFIRMAR would send a content list that lacks them.
        Carregamento {
            objectName: "cargaUnits"
            Layout.fillWidth: true
            estado: screen.model.leitura.carga
        }
    }

    FolhaDeFotos {
        id: folhaFotos
        objectName: "folhaFotosContainer"
        tiles: visible ? screen.model.fotos.fotosTiles : []
        onAdicionar: slot => screen.model.fotos.adicionarFoto(slot)
        onRemover: slot => screen.model.fotos.removerFoto(slot)
        onClosed: screen.model.fotos.fotosFechadas()
    }

    EstufagemUnitsDialog {
        id: unitsDialog
        modelo: screen.model.leitura
    }
}
