pragma ComponentBehavior: Bound

import QtQuick
import Dromik
import Dromik.Embarque

// "Units Lidas" of the manual loading screen: the codes counted for the chosen sequence. A long press marks
// or unmarks a code for "Remover"; "Confirmar" loads a full sequence. The dialog stays open whatever the
// answer; a tap outside closes it.
DialogoUnitsLidas {
    id: dialog

    property DialogRequest request: null
    property EmbarqueManualModel modelo: null

    unidades: dialog.modelo ? dialog.modelo.units : []
    linha: Component {
        LinhaUnitMarcavel {
            required property string modelData

            text: modelData
            // Read through the list, so that every change of the marks redraws the row.
            marcada: dialog.modelo !== null && dialog.modelo.lidas.unitsSelecionadas.length > 0
                     && dialog.modelo.lidas.estaMarcada(modelData)
            onPressionada: dialog.modelo.lidas.selecionarUnits(modelData)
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
