pragma ComponentBehavior: Bound

import QtQuick
import Dromik
import Dromik.Recebimento

// "Units Lidas": every unit of the chosen invoice, coloured by how far it got (stored green, in a buffer
// black, else red). A tap on a row selects it for "Limpar"; a tap on the code copies it, except in production
// where it does nothing. A tap outside closes the dialog; the unit field beneath keeps the keyboard
// (FocoNaTelaDialog).
DialogoUnitsLidas {
    id: dialog

    objectName: "unitsLidasDialog"

    property DialogRequest request: null
    property ModeloUnitsLidas modelo: null

    unidades: dialog.modelo ? dialog.modelo.unitsNF : null
    linha: Component {
        LinhaUnitCopiavel {
            required property string codigobarra
            required property int situacao
            required property bool selecionada

            text: codigobarra
            marcada: selecionada
            copiaHabilitada: dialog.modelo !== null && dialog.modelo.copiaHabilitada
            corCodigo: situacao === UnitsNFModel.Armazenada ? AppTheme.storedColor
                     : situacao === UnitsNFModel.RecebidaBuffer ? "black" : AppTheme.refusedColor
            onClicked: dialog.modelo.alternarSelecao(codigobarra)
            onCopiar: dialog.modelo.copiarUnit(codigobarra)
        }
    }

    footer: RodapeLimparUnits {
        mostrado: dialog.modelo !== null && dialog.modelo.unitsSelecionadas.length > 0
        habilitado: dialog.modelo !== null && !dialog.modelo.limpando
        onLimpar: dialog.modelo.limparSelecionadas()
    }
}
