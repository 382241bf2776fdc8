pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Tally

// The berthings of the hub's multi-berth trip: a card per berthing and "Inserir Encoste"; a card or the
// button opens the form with the wagons and the last-berthing switch. Every rule lives in
// EncosteMultiencosteTela.
TelaFeature {
    id: screen

    objectName: "EncosteMultiencoste"
    titulo: L.t("ENCOSTE", "ATRAQUE", "BERTHING")
    envio: model.envio
    comMenuLateral: false

    property alias viagemJson: tela.viagemJson

    readonly property EncosteMultiencosteTela model: EncosteMultiencosteTela {
        id: tela
    }

    Component.onCompleted: tela.abrir()

    component LinhaCartao: RowLayout {
        property alias icone: simbolo.name
        property alias texto: rotulo.text

        Layout.fillWidth: true
        spacing: 8

        Icon {
            id: simbolo
            size: 20
            color: AppTheme.accentText
        }

        Label {
            id: rotulo
            Layout.fillWidth: true
            font.pixelSize: 15
            elide: Text.ElideRight
        }
    }

    Item {
        id: pagina
        anchors.fill: parent

        // The blur of the busy layer needs a ground of its own.
        Rectangle {
            anchors.fill: parent
            color: AppTheme.background
        }

        FormCard {
            id: cartaoLista
            objectName: "listaEncostes"
            visible: !tela.modoFormulario
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 16
            width: Math.min(560, parent.width - 32)
            height: Math.min(implicitHeight, parent.height - 32)
            implicitHeight: lista.implicitHeight + 32

            ColumnLayout {
                id: lista
                Layout.fillWidth: true
                spacing: 12

                // Its cards and buttons are narrower than the card: this keeps the column as wide as the card.
                Item {
                    Layout.fillWidth: true
                }

                // Rows that come and go stand in a positioner, not in the layout: a layout of this Qt keeps a removed
                // row until its next polish, and a resize before then reads it freed.
                Column {
                    id: colunaCartoes
                    Layout.fillWidth: true
                    visible: cartoesEncoste.count > 0
                    spacing: lista.spacing

                    Repeater {
                        id: cartoesEncoste
                        objectName: "cartoesEncoste"
                        model: tela.cartoes

                        ItemDelegate {
                            id: cartao

                            required property cartaoEncoste modelData
                            required property int index
                            readonly property string titulo: modelData.seqencoste
                                                             + L.t("º Encoste", "º Atraque", "º Docking")

                            objectName: "encoste" + index
                            x: (colunaCartoes.width - width) / 2
                            width: Math.min(colunaCartoes.width, (cartaoLista.width - 32) * 0.9)
                            padding: 14
                            Accessible.name: titulo
                            onClicked: tela.abrirEncoste(index)

                            background: Rectangle {
                                radius: 6
                                color: cartao.down ? Qt.darker(cartao.Material.background, 1.08)
                                     : cartao.hovered ? cartao.Material.rippleColor : "transparent"
                                border.width: 1
                                border.color: AppTheme.accentText
                            }

                            contentItem: ColumnLayout {
                                spacing: 6

                                Label {
                                    Layout.fillWidth: true
                                    text: cartao.titulo
                                    font.pixelSize: 18
                                    font.bold: true
                                    color: AppTheme.accentText
                                }

                                LinhaCartao {
                                    icone: "train"
                                    texto: cartao.modelData.quantidadeVagoes + L.t(" VAGÕES", " VAGONES", " WAGONS")
                                }

                                LinhaCartao {
                                    icone: "calendar_today"
                                    texto: L.t("Data Encoste - ", "Fecha Atraque - ", "Docking Date - ")
                                           + cartao.modelData.dataEncoste
                                }

                                LinhaCartao {
                                    icone: "info"
                                    texto: L.t("Status - ", "Estado - ", "Status - ")
                                }
                            }
                        }
                    }
                }

                RaisedButton {
                    objectName: "inserirEncoste"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.fillWidth: true
                    Layout.maximumWidth: (cartaoLista.width - 32) * 0.6
                    Layout.topMargin: 4
                    fill: "white"
                    corTexto: "black"
                    corContorno: AppTheme.accentText
                    icon.name: "train"
                    text: L.t("Inserir Encoste", "Insertar Atraque", "Insert Docking")
                    Accessible.name: text
                    onClicked: tela.novoEncoste()
                }

                RaisedButton {
                    objectName: "voltarLista"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.fillWidth: true
                    Layout.maximumWidth: (cartaoLista.width - 32) * 0.5
                    text: L.t("Voltar", "Volver", "Back")
                    Accessible.name: text
                    onClicked: UiPort.voltar()
                }
            }
        }

        FormCard {
            id: cartaoFormulario
            objectName: "formEncoste"
            visible: tela.modoFormulario
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 16
            width: Math.min(560, parent.width - 32)
            height: Math.min(implicitHeight, parent.height - 32)
            implicitHeight: campos.implicitHeight + 32

            ColumnLayout {
                id: campos
                Layout.fillWidth: true
                spacing: 12

                Label {
                    objectName: "tituloEncoste"
                    Layout.alignment: Qt.AlignHCenter
                    text: tela.seqFormulario + L.t("º Encoste", "º Atraque", "º Docking")
                    font.pixelSize: 20
                    font.bold: true
                }

                SelecaoMultipla {
                    objectName: "vagoes"
                    Layout.fillWidth: true
                    enabled: tela.temVagoes
                    label: L.t("Selecione os Vagões", "Seleccione los Vagones", "Select Wagons")
                    icone: "train"
                    linhas: 2
                    alturaMaxima: 60
                    lista: tela.vagoes
                }

                Label {
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    text: L.t("Último Encoste", "Último Atraque", "Last Docking")
                    font.bold: true
                    font.pixelSize: 16
                    color: AppTheme.accentText
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 8

                    Label {
                        text: L.t("Último encoste? ", "¿Último atraque? ", "Last docking? ")
                        font.pixelSize: 15
                    }

                    Switch {
                        objectName: "ultimoEncoste"
                        // A raw control: held with the kit's fields while the berthing is out.
                        enabled: !Envio.retido
                        checked: tela.ultimoEncoste
                        onToggled: tela.ultimoEncoste = checked
                        Accessible.name: L.t("Último encoste? ", "¿Último atraque? ", "Last docking? ")
                    }
                }

                RaisedButton {
                    objectName: "enviarEncoste"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.fillWidth: true
                    Layout.maximumWidth: (cartaoFormulario.width - 32) * 0.9
                    text: tela.atualizacao ? L.t("Atualizar Encoste", "Actualizar Atraque", "Update Docking")
                                           : L.t("Inserir Encoste", "Insertar Atraque", "Insert Docking")
                    Accessible.name: text
                    onClicked: tela.verifyAllCampos()
                }

                RaisedButton {
                    objectName: "voltarFormulario"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.fillWidth: true
                    Layout.maximumWidth: (cartaoFormulario.width - 32) * 0.5
                    text: L.t("Voltar", "Volver", "Back")
                    Accessible.name: text
                    onClicked: tela.voltarParaLista()
                }
            }
        }
    }

    CamadaOcupada {
        objectName: "ocupado"
        anchors.fill: pagina
        origem: pagina
        ativa: tela.processando
    }
}
