import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.Movimentacao

// Break-bulk movement: the origin bay and sub-bay (which fills product and balance), the destination bay
// and sub-bay of the same product, the quantity and CONFIRMAR. Every rule lives in
// MovimentacaoCargaSoltaModel; the sub-bay pickers show only while their lists hold entries.
TelaFeature {
    id: screen

    objectName: "MovimentacaoCargaSolta"
    titulo: L.t("MOVIMENTAÇÃO CARGA SOLTA", "MOVIMIENTO CARGA SUELTA", "LOOSE CARGO MOVEMENT")
    envio: model.envio

    readonly property MovimentacaoCargaSoltaModel model: MovimentacaoCargaSoltaModel {}

    FormCard {
        anchors.fill: parent
        anchors.margins: 12

        SearchableDropdown {
            objectName: "quadraOrigem"
            Layout.fillWidth: true
            label: L.t("Quadra Origem", "Bloque Origen", "Origin Block")
            controller: screen.model.vaoOrigemDropdown
        }

        SearchableDropdown {
            objectName: "subquadraOrigem"
            Layout.fillWidth: true
            visible: screen.model.temSubVaos
            label: L.t("Subquadra Origem", "Sub-bloque Origen", "Origin Sub-block")
            controller: screen.model.subVaoOrigemDropdown
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            ReadOnlyField {
                objectName: "produto"
                Layout.fillWidth: true
                Layout.preferredWidth: 49
                label: L.t("Produto", "Producto", "Product")
                hint: "CELULOSE"
                text: screen.model.produto
            }

            ReadOnlyField {
                objectName: "saldo"
                Layout.fillWidth: true
                Layout.preferredWidth: 34
                label: L.t("Saldo", "Saldo", "Balance")
                hint: "0"
                text: screen.model.saldo
            }
        }

        SearchableDropdown {
            objectName: "quadraDestino"
            Layout.fillWidth: true
            enabled: screen.model.subVaoEscolhido
            label: L.t("Quadra Destino", "Bloque Destino", "Destination Block")
            controller: screen.model.vaoDestinoDropdown
        }

        SearchableDropdown {
            objectName: "subquadraDestino"
            Layout.fillWidth: true
            visible: screen.model.temSubVaosDestino
            label: L.t("Subquadra Destino", "Sub-bloque Destino", "Destination Sub-block")
            controller: screen.model.subVaoDestinoDropdown
        }

        InputNumber {
            objectName: "quantidade"
            Layout.fillWidth: true
            label: L.t("Quantidade", "Cantidad", "Quantity")
            hint: "0"
            enabled: screen.model.subVaoEscolhido
            text: screen.model.quantidade
            onTextEdited: texto => screen.model.setQuantidade(texto)
        }

        BotaoConfirmar {
            Layout.alignment: Qt.AlignRight
            font.pixelSize: Application.font.pixelSize * 1.2
            carregando: screen.model.loading
            onClicked: screen.model.confirmar()
        }
    }
}
