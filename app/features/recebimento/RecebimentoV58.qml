import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik
import Dromik.Recebimento

// The V58 form of bay unit receiving, pushed from the bay receiving hub: only the bay and its sub-bay are
// chosen; each unit read brings its own invoice. "Limpar" empties the form. Every rule lives in
// RecebimentoModelV58.
TelaFeature {
    id: screen

    objectName: "RecebimentoV58"
    titulo: L.t("RECEBIMENTO", "RECEPCIÓN", "RECEIPT")

    readonly property RecebimentoModelV58 model: RecebimentoModelV58 {
        onFocoNaUnit: CampoDeLeitura.focarNaPaginaAtiva(campos.unitField)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        FormCard {
            id: card

            Layout.fillWidth: true
            Layout.fillHeight: true

            ReadOnlyField {
                objectName: "nfe"
                Layout.fillWidth: true
                label: "NFE"
                text: screen.model.nfeController
            }

            ReadOnlyField {
                objectName: "produto"
                Layout.fillWidth: true
                label: L.t("Produto", "Producto", "Product")
                text: screen.model.produtoController
            }

            CamposLeituraVao {
                id: campos
                Layout.fillWidth: true
                model: screen.model
            }
        }

        RowLayout {
            Layout.fillWidth: true

            CustomBackButton {
                objectName: "voltarHub"
                onClicked: UiPort.voltar()
            }

            Item { Layout.fillWidth: true }

            RaisedButton {
                objectName: "limparFormulario"
                text: L.t("LIMPAR", "LIMPIAR", "CLEAR")
                Accessible.name: L.t("Limpar", "Limpiar", "Clear")
                onClicked: screen.model.clearForm()
            }
        }
    }
}
