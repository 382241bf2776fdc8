pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Embarque

// "Units Lidas" of the sub-bay loading screen: the codes counted for the chosen sequence. A long press on a
// row copies its code and marks or unmarks it; "Remover" (only with codes, on a sequence not loaded yet)
// clears the marked ones and the dialog stays open. A tap outside closes it; the marks never outlive it.
DialogoUnitsLidas {
    id: dialog

    objectName: "embarqueSubBlocoUnitsLidasDialog"

    property DialogRequest request: null
    property EmbarqueSubVaoBase modelo: null

    unidades: dialog.modelo ? dialog.modelo.unitsLidas : []
    linha: Component {
        LinhaUnitMarcavel {
            required property string modelData

            text: modelData
            // Read through the list, so that every change of the marks redraws the row.
            marcada: dialog.modelo !== null && dialog.modelo.lidas.unitsSelecionadas.length > 0
                     && dialog.modelo.lidas.estaMarcada(modelData)
            onPressionada: dialog.modelo.pressionarUnit(modelData)
        }
    }

    footer: RowLayout {
        spacing: 8
        visible: dialog.modelo !== null && dialog.modelo.mostrarRemover

        Item { Layout.fillWidth: true }

        Button {
            objectName: "remover"
            focusPolicy: Qt.NoFocus
            text: L.t("Remover", "Eliminar", "Remove")
            Material.background: AppTheme.dangerColor
            Material.foreground: "white"
            onClicked: dialog.modelo.lidas.removerLidas()
            Accessible.name: text
        }
        Item { implicitWidth: 8 }
    }
}
