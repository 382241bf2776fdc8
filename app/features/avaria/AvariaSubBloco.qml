import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.Avaria

// Bay damage report: non-conformity, party and level, the bay and its sub-bays level by level, the unit's
// code and CONFIRMAR, which reports that one unit. Every rule lives in AvariaSubBlocoModel.
TelaFeature {
    id: screen

    objectName: "AvariaSubBloco"
    titulo: L.t("AVARIA", "AVERÍA", "DAMAGE")
    envio: model.envio

    readonly property AvariaSubBlocoModel model: AvariaSubBlocoModel {}

    FormCard {
        anchors.fill: parent
        anchors.margins: 12

        SearchableDropdown {
            objectName: "conformidade"
            Layout.fillWidth: true
            label: L.t("Não Conformidade", "No Conformidad", "Non-Compliance")
            formaDialogo: true
            controller: screen.model.conformidadeDropdown
        }

        SearchableDropdown {
            objectName: "responsavel"
            Layout.fillWidth: true
            label: L.t("Responsável", "Responsable", "Reporting Party")
            controller: screen.model.responsavelDropdown
        }

        SearchableDropdown {
            objectName: "nivel"
            Layout.fillWidth: true
            label: L.t("Nível", "Nivel", "Level")
            controller: screen.model.nivelDropdown
        }

        NiveisSubBloco {
            Layout.fillWidth: true
            cadeia: screen.model.cadeia
        }

        UnitStandardInput {
            objectName: "unit"
            Layout.fillWidth: true
            uppercase: true
            // The next unit is scanned while a report goes out: the report took its code at the press.
            livreNoEnvio: true
            controller: screen.model.unitController
        }

        BotaoConfirmar {
            Layout.alignment: Qt.AlignRight
            font.pixelSize: Application.font.pixelSize * 1.2
            carregando: screen.model.processando
            onClicked: screen.model.confirmar()
        }
    }
}
