import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.Avaria

// Break-bulk damage: non-conformity, level and party, then the chain origin bay, origin sub-bay (which
// fills product and balance), damage bay, damage sub-bay, the quantity and CONFIRMAR. Every rule lives in
// AvariaCargaSoltaModel; the sub-bay pickers show only while their lists hold entries.
TelaFeature {
    id: screen

    objectName: "AvariaCargaSolta"
    titulo: L.t("AVARIA CARGA SOLTA", "AVERÍA CARGA SUELTA", "LOOSE CARGO DAMAGE")
    envio: model.envio

    readonly property AvariaCargaSoltaModel model: AvariaCargaSoltaModel {}

    FormCard {
        anchors.fill: parent
        anchors.margins: 12

        SearchableDropdown {
            objectName: "conformidade"
            Layout.fillWidth: true
            label: L.t("Não Conformidade", "No Conformidad", "Non-Compliance")
            placeholder: L.t("Selecione a Não Conformidade", "Seleccione la No Conformidad", "Select Non-Compliance")
            formaDialogo: true
            controller: screen.model.conformidadeDropdown
        }

        SearchableDropdown {
            objectName: "nivel"
            Layout.fillWidth: true
            label: L.t("Nível", "Nivel", "Level")
            placeholder: L.t("Selecione o Nível", "Seleccione el Nivel", "Select Level")
            controller: screen.model.nivelDropdown
        }

        SearchableDropdown {
            objectName: "responsavel"
            Layout.fillWidth: true
            label: L.t("Responsavel: ", "Responsable: ", "Responsible: ")
            placeholder: L.t("Selecione responsavel", "Seleccione responsable", "Select Responsible")
            controller: screen.model.responsavelDropdown
        }

        SearchableDropdown {
            objectName: "blocoOrigem"
            Layout.fillWidth: true
            label: L.t("Quadra Origem", "Bloque Origen", "Origin Block")
            placeholder: L.t("Selecione a Quadra Origem", "Seleccione Cuadra Origen", "Select Origin Block")
            controller: screen.model.blocoDropdown
        }

        SearchableDropdown {
            objectName: "subBlocoOrigem"
            Layout.fillWidth: true
            visible: screen.model.temSubvaos
            label: L.t("Subquadra Origem", "Sub-bloque Origen", "Origin Sub-block")
            placeholder: L.t("Selecione a Subquadra Origem", "Seleccione Subcuadra Origen", "Select Origin Sub-block")
            controller: screen.model.subBlocoDropdown
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            ReadOnlyField {
                objectName: "produto"
                Layout.fillWidth: true
                Layout.preferredWidth: 6
                label: L.t("Produto", "Producto", "Product")
                text: screen.model.produto
            }

            ReadOnlyField {
                objectName: "saldo"
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                label: L.t("Saldo", "Saldo", "Balance")
                text: screen.model.saldo
            }
        }

        SearchableDropdown {
            objectName: "blocoDestino"
            Layout.fillWidth: true
            label: L.t("Quadra Destino", "Bloque Destino", "Destination Block")
            placeholder: L.t("Selecione a Quadra Destino", "Seleccione Cuadra Destino", "Select Destination Block")
            controller: screen.model.blocoDestinoDropdown
        }

        // Blank until a choice; a sub-bay of no bay reads as the damage bay still to choose.
        SearchableDropdown {
            objectName: "subBlocoDestino"
            Layout.fillWidth: true
            visible: screen.model.temSubvaosDestino
            label: L.t("Subquadra Destino", "Sub-bloque Destino", "Destination Sub-block")
            textoNenhum: L.t("Selecione a Quadra Destino", "Seleccione Cuadra Destino", "Select Destination Block")
            controller: screen.model.subBlocoDestinoDropdown
        }

        Input {
            objectName: "quantidade"
            Layout.fillWidth: true
            label: L.t("Quantidade", "Cantidad", "Quantity")
            hint: label
            text: screen.model.quantidade
            onTextEdited: texto => screen.model.quantidade = texto
        }

        BotaoConfirmar {
            Layout.alignment: Qt.AlignRight
            font.pixelSize: Application.font.pixelSize * 1.2
            carregando: screen.model.processando
            onClicked: screen.model.confirmar()
        }
    }
}
