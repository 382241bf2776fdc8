pragma ComponentBehavior: Bound

import QtQuick
import Dromik
import Dromik.Embarque

// "Units Lidas": the codes the server lists for the chosen sequence. A long press on a row copies its code and, unless
// the unit is already loaded, marks it for "Remover". "Confirmar" loads a full sequence from here; the
// dialog stays open whatever the answer. A tap outside closes it; the marks never outlive it (the model
// empties them).
DialogoUnitsLidas {
    id: dialog

    objectName: "embarqueUnitsLidasDialog"

    property DialogRequest request: null
    property EmbarqueModel modelo: null

    unidades: dialog.modelo ? dialog.modelo.unitsLidas : []
    linha: Component {
        LinhaUnitMarcavel {
            required property string modelData

            text: modelData
            // Read through the list, so that every change of the marks redraws the row.
            marcada: dialog.modelo !== null && dialog.modelo.lidas.unitsSelecionadas.length > 0
                     && dialog.modelo.lidas.estaMarcada(modelData)
            enabled: dialog.modelo !== null && dialog.modelo.podeMarcar(modelData)
            onPressionada: dialog.modelo.pressionarUnit(modelData)
        }
    }

    footer: RodapeUnitsLidas {
        confirmarMostrado: dialog.modelo !== null && dialog.modelo.lidas.podeConfirmarLidas
        removerMostrado: dialog.modelo !== null && dialog.modelo.mostrarRemover
        onConfirmar: dialog.modelo.lidas.confirmarLidas()
        onFechar: dialog.close()
        onRemover: dialog.modelo.lidas.removerLidas()
    }
}
