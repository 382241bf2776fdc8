pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Despacho

// The body of the registered-dispatch page: the dispatch as the server recorded it, its lot groups and the
// page's three actions. Shows what the model derives; answers through its signals.
ColumnLayout {
    id: conteudo

    property DespachoRegistradoModel model
    property bool mostrarDespachosDoTurno: false

    signal novoDespacho()
    signal abrirDespachosDoTurno()

    spacing: 8

    Label {
        objectName: "tituloDespacho"
        Layout.fillWidth: true
        text: conteudo.model?.titulo ?? ""
        font.pixelSize: 20
        font.weight: Font.Medium
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    // Rows that come and go stand in a positioner, not in the layout: a layout of this Qt keeps a removed row
    // until its next polish, and a resize before then reads it freed.
    Column {
        id: colunaDados
        Layout.fillWidth: true
        visible: linhasDados.count > 0
        spacing: 8

        Repeater {
            id: linhasDados
            model: conteudo.model?.dados ?? []

            RowLayout {
                id: dado
                required property linhaTicket modelData
                width: colunaDados.width
                spacing: 0
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.rotulo + ": " + modelData.valor

                Label {
                    Layout.alignment: Qt.AlignTop
                    text: dado.modelData.rotulo + ": "
                    font.pixelSize: 16
                    font.weight: Font.Medium
                    Accessible.ignored: true
                }
                Label {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    text: dado.modelData.valor
                    font.pixelSize: 16
                    wrapMode: Text.Wrap
                    Accessible.ignored: true
                }
            }
        }
    }

    Label {
        Layout.fillWidth: true
        Layout.topMargin: 12
        text: L.t("Lotes despachados", "Lotes despachados", "Dispatched batches")
        font.pixelSize: 16
        font.weight: Font.Medium
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Column {
        id: colunaGrupos
        Layout.fillWidth: true
        visible: linhasGrupos.count > 0
        spacing: 8

        Repeater {
            id: linhasGrupos
            objectName: "gruposDespacho"
            model: conteudo.model?.grupos ?? []

            RowLayout {
                id: linhaGrupo
                required property grupoDespachoVisto modelData
                width: colunaGrupos.width
                spacing: 12
                // One element for assistive technology: the row's parts are read together.
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.descricao

                Label {
                    Layout.fillWidth: true
                    text: linhaGrupo.modelData.local
                    font.pixelSize: 16
                    wrapMode: Text.Wrap
                    Accessible.ignored: true
                }
                Label {
                    text: linhaGrupo.modelData.quantidade
                    font.pixelSize: 16
                    Accessible.ignored: true
                }
                Label {
                    visible: linhaGrupo.modelData.fora.length > 0
                    text: linhaGrupo.modelData.fora
                    color: ScreenColors.warning
                    font.pixelSize: 16
                    font.weight: Font.Medium
                    Accessible.ignored: true
                }
            }
        }
    }

    Flow {
        Layout.fillWidth: true
        Layout.topMargin: 16
        spacing: 12

        RaisedButton {
            objectName: "imprimirTicket"
            text: L.t("Imprimir ticket", "Imprimir ticket", "Print ticket")
            icon.name: "print"
            onClicked: conteudo.model?.imprimir()
            Accessible.name: text
        }
        RaisedButton {
            objectName: "novoDespacho"
            text: L.t("Novo despacho", "Nuevo despacho", "New dispatch")
            icon.name: "add"
            onClicked: conteudo.novoDespacho()
            Accessible.name: text
        }
        Button {
            id: outlined
            objectName: "despachosDoTurno"
            visible: conteudo.mostrarDespachosDoTurno
            flat: true
            text: L.t("Despachos do turno", "Despachos del turno", "Shift dispatches")
            onClicked: conteudo.abrirDespachosDoTurno()
            Accessible.name: text
            // The icon font's glyph, as the raised buttons draw theirs.
            contentItem: Row {
                spacing: 8
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "receipt_long"
                    size: 18
                    color: AppTheme.accentText
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: outlined.text
                    color: AppTheme.accentText
                    font.weight: Font.Medium
                }
            }
            background: Rectangle {
                implicitHeight: 36
                color: "transparent"
                border.color: AppTheme.accentText
                radius: 2
            }
        }
    }
}
