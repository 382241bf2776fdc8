import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.Devolucao

// Break-bulk return: the loading operation, one of its cargo lines (which fills product and loaded
// quantity), the quantity to return, the bay and sub-bay that take it, and CONFIRMAR. Every rule lives in
// DevolucaoCargaSoltaModel; the line and sub-bay pickers show only while their lists hold entries.
TelaFeature {
    id: screen

    objectName: "DevolucaoCargaSolta"
    titulo: L.t("DEVOLUÇÃO CARGA SOLTA", "DEVOLUCIÓN CARGA SUELTA", "LOOSE CARGO RETURN")
    envio: model.envio

    readonly property DevolucaoCargaSoltaModel model: DevolucaoCargaSoltaModel {}

    FormCard {
        anchors.fill: parent
        anchors.margins: 12

        SearchableDropdown {
            objectName: "viagem"
            Layout.fillWidth: true
            label: L.t("Viagem", "Viaje", "Trip")
            controller: screen.model.viagemDropdown
        }

        SearchableDropdown {
            objectName: "us"
            Layout.fillWidth: true
            visible: screen.model.temCargas
            label: "US"
            controller: screen.model.usDropdown
        }

        ReadOnlyField {
            objectName: "produto"
            Layout.fillWidth: true
            label: L.t("Produto", "Producto", "Product")
            hint: "CELULOSE"
            text: screen.model.produto
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            ReadOnlyField {
                objectName: "qtdUs"
                Layout.fillWidth: true
                Layout.preferredWidth: 41
                label: L.t("QTD US", "CANTIDAD US", "US QTY")
                hint: "0"
                text: screen.model.qtdUs
            }

            InputNumber {
                objectName: "devolucao"
                Layout.fillWidth: true
                Layout.preferredWidth: 42
                label: L.t("Devolução", "Devolución", "Return")
                hint: "0"
                enabled: screen.model.cargaEscolhida
                text: screen.model.quantidade
                onTextEdited: texto => screen.model.setQuantidade(texto)
            }
        }

        SearchableDropdown {
            objectName: "quadra"
            Layout.fillWidth: true
            enabled: screen.model.cargaEscolhida
            label: L.t("Quadra", "Cuadra", "Block")
            controller: screen.model.vaoDropdown
        }

        SearchableDropdown {
            objectName: "subquadra"
            Layout.fillWidth: true
            Layout.topMargin: 10
            Layout.bottomMargin: 10
            visible: screen.model.temSubVaos
            label: L.t("Subquadra", "SubCuadra", "SubBlock")
            controller: screen.model.subVaoDropdown
        }

        BotaoConfirmar {
            Layout.alignment: Qt.AlignRight
            font.pixelSize: Application.font.pixelSize * 1.2
            carregando: screen.model.loading
            onClicked: screen.model.confirmar()
        }
    }
}
