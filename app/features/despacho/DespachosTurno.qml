import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik
import Dromik.Despacho

// The dispatches of a shift day, narrowed by shift, day and vessel operation. Only reads; every rule lives
// in DespachosTurnoModel. Opened from the registered-dispatch page with that page's vessel operation.
TelaFeature {
    id: screen

    objectName: "DespachosTurno"
    titulo: L.t("DESPACHOS DO TURNO", "DESPACHOS DEL TURNO", "SHIFT DISPATCHES")

    // The vessel operation to show; 0 for all (opened from the menu).
    property int idEmbarque: 0

    readonly property DespachosTurnoModel model: DespachosTurnoModel {}

    Component.onCompleted: screen.model.abrir(screen.idEmbarque)

    FormCard {
        objectName: "cartaoDespachosTurno"
        anchors.centerIn: parent
        width: parent.width * 0.9
        height: parent.height * 0.85

        Carregamento {
            Layout.fillWidth: true
            outrosCarregando: screen.model.processando
        }

        FalhaCarregar {
            objectName: "falhaDespachosTurno"
            Layout.fillWidth: true
            visible: screen.model.falhou
            texto: screen.model.textoFalha
            textoBotao: L.t("Tentar de novo", "Intentar de nuevo", "Try again")
            enfatico: true
            ocupado: screen.model.processando
            onTentar: screen.model.tentarDeNovo()
        }

        FiltrosDespachosTurno {
            Layout.fillWidth: true
            model: screen.model
        }

        Label {
            objectName: "nenhumDespacho"
            Layout.fillWidth: true
            visible: screen.model.temLista && screen.model.listaVazia
            text: L.t("Nenhum despacho neste filtro", "No hay despachos para este filtro",
                      "No dispatches for this filter")
            wrapMode: Text.Wrap
        }

        TabelaDespachosTurno {
            Layout.fillWidth: true
            visible: screen.model.temLista && !screen.model.listaVazia
            linhas: screen.model.linhas
        }

        Flow {
            objectName: "totaisDespachosTurno"
            Layout.fillWidth: true
            visible: screen.model.temLista
            spacing: 24

            Label {
                text: screen.model.textoTotalDespachos
                font.weight: Font.Medium
            }
            Label {
                text: screen.model.textoTotalUnits
                font.weight: Font.Medium
            }
        }

        TabelaPorCaminhao {
            Layout.fillWidth: true
            visible: screen.model.temLista
            caminhoes: screen.model.caminhoes
        }
    }
}
