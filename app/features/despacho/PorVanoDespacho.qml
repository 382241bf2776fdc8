import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.Despacho

// Dispatch by sub-bay: the line's bay and sub-bay, which the clerk may change, and the notice when the
// sub-bay lacks the line's lot.
ColumnLayout {
    id: porVano

    property DespachoPorVanoTela model
    // Holds the bay and sub-bay while a dispatch is out; the notice stays free.
    property AcaoOcupada envio
    property int colunas: 1

    spacing: 12

    GridLayout {
        Layout.fillWidth: true
        columns: porVano.colunas
        columnSpacing: 12
        rowSpacing: 12
        Envio.acao: porVano.envio

        SearchableDropdown {
            objectName: "vaoDespacho"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: L.t("Vão", "Bodega", "Bay")
            controller: porVano.model ? porVano.model.blocos : null
        }
        SearchableDropdown {
            objectName: "subVaoDespacho"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: L.t("SubVão", "Vano", "SubBay")
            controller: porVano.model ? porVano.model.subBlocos : null
        }
    }

    AvisoFueraSecuencia {
        objectName: "avisoForaDaSequencia"
        Layout.fillWidth: true
        visible: porVano.model !== null && porVano.model.foraDaSequencia
        loteDaSecuencia: porVano.model ? porVano.model.loteDaLinha : ""
        lotes: porVano.model ? porVano.model.lotesVano : []
        loteEscolhido: porVano.model ? porVano.model.loteMostrado : ""
        textoFalha: porVano.model ? porVano.model.textoFalhaLotes : ""
        onEscolherLote: lote => porVano.model.escolherLote(lote)
        onDespacharMesmoAssim: lote => porVano.model.despacharMesmoAssim(lote)
        onVoltar: porVano.model.voltarASequencia()
    }
}
