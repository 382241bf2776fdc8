import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.Movimentacao

// Import exit: the vehicle's invoice and its counters, the bay holding its product and its nested sub-bays,
// then "CONFIRMAR". Every rule lives in SaidaImportacaoModel.
TelaFeature {
    id: screen

    objectName: "SaidaImportacaoSubBloco"
    titulo: L.t("SAIDA IMPORTAÇÃO", "SALIDA IMPORTACIÓN", "IMPORT EXIT")
    envio: model.envio

    readonly property SaidaImportacaoModel model: SaidaImportacaoModel {}

    FormCard {
        anchors.fill: parent
        anchors.margins: 12

        SearchableDropdown {
            objectName: "nf"
            Layout.fillWidth: true
            label: L.t("Veiculo", "Vehículo", "Vehicle")
            controller: screen.model.nfDropdown
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            ReadOnlyField {
                objectName: "qt"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Qt", "Cant", "Qty")
                text: screen.model.qt
            }
            ReadOnlyField {
                objectName: "lida"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Lida", "Leída", "Read")
                text: screen.model.lida
            }
            ReadOnlyField {
                objectName: "saldo"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: L.t("Saldo", "Saldo", "Balance")
                text: screen.model.saldo
            }
        }

        NiveisSubBloco {
            Layout.fillWidth: true
            cadeia: screen.model.cadeia
        }

        BotaoConfirmar {
            Layout.alignment: Qt.AlignRight
            font.pixelSize: Application.font.pixelSize * 1.2
            carregando: screen.model.processando
            onClicked: screen.model.confirmar()
        }
    }
}
