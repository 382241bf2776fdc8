pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.Recebimento

// The bay (or block) list and, under it, one list per sub-bay level the model has open: the bay's sub-bays
// first, then the sub-bays of each sub-bay chosen that has its own.
ColumnLayout {
    id: niveis

    property ArmazenagemNota model
    property string rotuloBloco: L.t("Vão", "Bodega", "Bay")
    property string rotuloSubBloco: L.t("SubVão", "Vano", "SubBay")

    spacing: 14

    SearchableDropdown {
        objectName: "bloco"
        Layout.fillWidth: true
        label: niveis.rotuloBloco
        controller: niveis.model ? niveis.model.blocoDropdown : null
    }

    Repeater {
        model: niveis.model ? niveis.model.niveisSubBloco : []

        SearchableDropdown {
            required property DropdownBusca modelData
            required property int index

            objectName: "subBloco" + index
            Layout.fillWidth: true
            label: niveis.rotuloSubBloco
            controller: modelData
        }
    }
}
