pragma ComponentBehavior: Bound

import QtQuick
import Dromik
import Dromik.Estufagem

// "Qtd. Recebida": the codes read into the container. A tap on a row marks it for "Limpar"; a tap on the
// code copies it, except in production where it does nothing. A tap outside closes the dialog.
DialogoUnitsLidas {
    id: dialog

    objectName: "unitsEstufagemDialog"

    property LeituraDoContainer modelo: null

    title: L.t("Qtd. Recebida", "Cant. Recibida", "Received Qty")
    nomeLista: "unitsEstufadas"
    unidades: dialog.modelo ? dialog.modelo.units : []
    linha: Component {
        LinhaUnitCopiavel {
            required property string modelData

            text: modelData
            // Read again at each change of the marks.
            marcada: dialog.modelo !== null && dialog.modelo.unitsSelecionadas.length >= 0
                     && dialog.modelo.selecionada(modelData)
            copiaHabilitada: dialog.modelo !== null && dialog.modelo.copiaHabilitada
            onClicked: dialog.modelo.alternarSelecao(modelData)
            onCopiar: dialog.modelo.copiarUnit(modelData)
        }
    }

    footer: RodapeLimparUnits {
        mostrado: dialog.modelo !== null && dialog.modelo.unitsSelecionadas.length > 0
        onLimpar: dialog.modelo.limparUnits()
    }
}
