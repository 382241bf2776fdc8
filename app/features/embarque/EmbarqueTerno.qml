import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.Embarque

// Gang loading: the clerk picks a gang and the gang's active task fills the vessel, hold, tier, sequence,
// plate and figures (checked again every 15 s); the clerk loads by bay (one bay/sub-bay pair) or by reading
// the units. Every rule lives in EmbarqueTernoModel; this page wires the fields to it.
TelaFeature {
    id: screen

    objectName: "EmbarqueTerno"
    titulo: L.t("EMBARQUE", "EMBARQUE", "SHIPMENT")
    envio: model.envio

    readonly property EmbarqueTernoModel model: EmbarqueTernoModel {
        onFocoNaUnit: modos.focarUnit()
    }
    readonly property bool multi: model.multiSubVao
    readonly property int modo: model.embarqueModo

    FormCard {
        id: card

        anchors.centerIn: parent
        width: parent.width * 0.9
        height: parent.height * 0.9

        SearchableDropdown {
            objectName: "terno"
            Layout.fillWidth: true
            label: L.t("Ternos", "Cuadrillas", "Groups")
            placeholder: L.t("Nenhum item selecionado", "Ningún elemento seleccionado", "No item selected")
            formaDialogo: true
            controller: screen.model.ternoDropdown
        }

        Figura { objectName: "navio"; label: L.t("Navio", "Nave", "Vessel"); text: screen.model.tarefaDoTerno.textoNavio }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Figura { objectName: "porao"; label: L.t("Porão", "Bodega", "Hold"); text: screen.model.tarefaDoTerno.textoPorao }
            Figura { objectName: "tier"; label: L.t("Tier", "Camada", "Tier"); text: screen.model.tarefaDoTerno.textoTier }
        }

        // Shows the task's sequence; it never opens.
        SequenciaEmbarqueDropdown {
            controller: screen.model.sequenciaDropdown
            enabled: false
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Figura { objectName: "placa"; label: L.t("Placa", "Patente", "Plate"); text: screen.model.tarefaDoTerno.textoPlaca }
            Figura { objectName: "combinada"; label: "Combinada"; text: screen.model.tarefaDoTerno.textoCombinada }
        }

        FigurasSequencia {
            modelo: screen.model
            rotuloDescricao: screen.model.rotuloDescricao
            rotuloRemessa: L.t("Remessa", "Entrega", "Consignment")
            remessaLarga: true
        }

        // The bay lists: always with the occupancy right, else while loading by bay.
        ListasDoParSubVao {
            Layout.fillWidth: true
            visible: screen.multi || screen.modo === EmbarqueTernoModel.SUBVAO
            modelo: screen.model
            par: screen.model.primeiroPar
        }

        AjudaModoSubVao {
            Layout.fillWidth: true
            visible: screen.multi
            situacao: screen.model.situacaoSubVao
            nomeSubVao: screen.model.nomeSubVao
            remessa: screen.model.remessaOcupante
        }

        ModoEmbarqueSubVao {
            id: modos
            modelo: screen.model
            larguraTela: screen.width
            alturaTela: screen.height
        }

        BotaoConfirmar {
            Layout.alignment: Qt.AlignRight
            carregando: screen.model.loading
            // Qt 6.4's type information has no Qt.application.font.
            // qmllint disable
            font.pixelSize: Qt.application.font.pixelSize * 1.2
            // qmllint enable
            onClicked: screen.model.confirmar()
        }
    }
}
