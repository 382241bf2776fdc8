import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.Recebimento

// The receiving chooser: two cards, "Selecionar Nota" (the whole-invoice form) and "Coletar Unit" (the
// vehicle unit form), or the chosen form inside the same card. The mode and the title live in the one
// RecebimentoEscolhaModel of the process, so the screen opens again on the last mode; the form itself is
// made anew at each opening.
TelaFeature {
    id: screen

    objectName: "RecebimentoEscolha"
    titulo: RecebimentoEscolhaModel.pageTitle

    // A title already set keeps its language; an empty one takes the current language.
    readonly property string idioma: L.idioma
    onIdiomaChanged: RecebimentoEscolhaModel.initPageTitle()
    Component.onCompleted: RecebimentoEscolhaModel.initPageTitle()

    FormCard {
        id: card

        anchors.fill: parent
        anchors.margins: 12

        Loader {
            id: modo
            Layout.fillWidth: true
            sourceComponent: RecebimentoEscolhaModel.recebimentoModo === RecebimentoEscolhaModel.RECEBIMENTOMASSA
                             ? massa
                             : RecebimentoEscolhaModel.recebimentoModo === RecebimentoEscolhaModel.RECEBIMENTOUNIT
                               ? unit : escolha
        }
    }

    Component {
        id: escolha

        ColumnLayout {
            spacing: 14

            CartaoModo {
                objectName: "cartao-selecionarNota"
                Layout.fillWidth: true
                iconName: "receipt_long"
                titulo: L.t("Selecionar Nota", "Seleccionar Guía", "Select Invoice")
                descricao: L.t("Escolha uma nota para associar ao vão", "Elija una guía para asociar a la bodega",
                               "Choose an invoice to associate with the bay")
                onClicked: RecebimentoEscolhaModel.selecionarNota()
            }

            CartaoModo {
                objectName: "cartao-coletarUnit"
                Layout.fillWidth: true
                iconName: "qr_code_scanner"
                titulo: L.t("Coletar Unit", "Recolectar Unit", "Collect Unit")
                descricao: L.t("Faça a leitura de uma Unit e os dados de NF serão buscados automaticamente",
                               "Escanee una Unit y los datos de la GD se buscarán automáticamente",
                               "Scan a Unit and NF data will be fetched automatically")
                onClicked: RecebimentoEscolhaModel.coletarUnit()
            }
        }
    }

    Component {
        id: massa

        RecebimentoMassa {
            escolha: RecebimentoEscolhaModel
        }
    }

    Component {
        id: unit

        NovoRecebimento {
            escolha: RecebimentoEscolhaModel
        }
    }
}
