pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Movimentacao

// Break-bulk import discharge: the voyage, one of its consignments (which fills product, quantity and
// balance), the bay and sub-bay the cargo goes into, the truck's plates, and CONFIRMAR. Every rule lives in
// DesembarqueCargaSoltaModel; the sub-bay list shows only while the bay has sub-bays.
TelaFeature {
    id: screen

    objectName: "DesembarqueCargaSolta"
    titulo: L.t("Desembarque Carga Solta", "Desembarque Carga Suelta", "General Cargo Discharge")
    envio: model.envio

    readonly property DesembarqueCargaSoltaModel model: DesembarqueCargaSoltaModel {}
    readonly property string nenhumItem: L.t("Nenhum item selecionado", "Ningún elemento seleccionado",
                                             "No item selected")

    FormCard {
        anchors.fill: parent
        anchors.margins: 12

        SearchableDropdown {
            objectName: "navio"
            Layout.fillWidth: true
            label: L.t("Navio", "Nave", "Vessel")
            controller: screen.model.viagemDropdown
        }

        SearchableDropdown {
            objectName: "remessa"
            Layout.fillWidth: true
            label: L.t("Remessa Importação", "Entrega Importación", "Import Shipment")
            controller: screen.model.remessaDropdown
            delegateEntrada: Component { EntradaRemessa {} }
            delegateEscolhido: Component { RemessaEscolhida {} }
        }

        ReadOnlyField {
            objectName: "produto"
            Layout.fillWidth: true
            label: L.t("Produto Importação", "Producto Importación", "Import Product")
            text: screen.model.produto
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            InputNumber {
                objectName: "quantidade"
                Layout.fillWidth: true
                Layout.preferredWidth: 50
                label: L.t("Quantidade", "Cantidad", "Quantity")
                hint: label
                text: screen.model.quantidade
                onTextEdited: texto => screen.model.setQuantidade(texto)
            }

            ReadOnlyField {
                objectName: "saldo"
                Layout.fillWidth: true
                Layout.preferredWidth: 50
                label: L.t("Saldo", "Saldo", "Balance")
                text: screen.model.saldo
            }
        }

        // The consignment's invoice, which gives the balance: a failure is told, never a balance guessed.
        Carregamento {
            objectName: "cargaSaldo"
            Layout.fillWidth: true
            estado: screen.model.cargaSaldo
        }

        SearchableDropdown {
            objectName: "vao"
            Layout.fillWidth: true
            label: L.t("Vão", "Bodega", "Bay")
            placeholder: screen.nenhumItem
            controller: screen.model.destino.vaoDropdown
        }

        SearchableDropdown {
            objectName: "subvao"
            Layout.fillWidth: true
            visible: screen.model.destino.temSubVaos
            label: L.t("SubVão", "Vano", "SubBay")
            placeholder: screen.nenhumItem
            controller: screen.model.destino.subVaoDropdown
        }

        SearchableDropdown {
            objectName: "placa"
            Layout.fillWidth: true
            label: L.t("Placa", "Patente", "Plate")
            placeholder: screen.nenhumItem
            controller: screen.model.placaDropdown
        }

        BotaoConfirmar {
            Layout.alignment: Qt.AlignRight
            font.pixelSize: Application.font.pixelSize * 1.2
            carregando: screen.model.processando
            onClicked: screen.model.confirmar()
        }
    }

    // A consignment whose discharge is registered reads in dark green, the others in dark yellow.
    component TextoRemessa: Label {
        required property bool registrada

        font.pixelSize: 15
        elide: Text.ElideRight
        color: registrada ? Material.color(Material.Green, Material.Shade900)
                          : Material.color(Material.Yellow, Material.Shade900)
    }

    component EntradaRemessa: Item {
        id: entrada

        required property string titulo
        required property string subtitulo
        required property bool habilitado
        required property bool selecionado
        required property bool destacada
        required property int index

        width: ListView.view ? ListView.view.width : implicitWidth
        implicitWidth: 280
        implicitHeight: texto.implicitHeight + 24
        enabled: habilitado
        Accessible.role: Accessible.ListItem
        Accessible.name: titulo
        Accessible.selected: selecionado
        Accessible.focusable: true

        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            anchors.topMargin: 2
            anchors.bottomMargin: 2
            radius: 5
            color: entrada.selecionado ? "white" : hover.hovered ? entrada.Material.rippleColor : "transparent"
            border.width: entrada.selecionado ? 1 : 0
            border.color: AppTheme.color
        }

        HoverHandler {
            id: hover
            cursorShape: Qt.PointingHandCursor
        }

        TextoRemessa {
            id: texto
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            registrada: entrada.destacada
            text: entrada.titulo
            font.weight: entrada.selecionado ? Font.Medium : Font.Normal
        }
    }

    component RemessaEscolhida: TextoRemessa {
        required property string titulo
        required property string subtitulo
        required property bool habilitado
        required property bool selecionado
        required property bool destacada
        required property int index

        width: parent ? parent.width : implicitWidth
        registrada: destacada
        text: titulo
    }
}
