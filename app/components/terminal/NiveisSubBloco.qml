pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Dromik

// The bay (or block) list and, under it, one list per sub-bay level the chain has open: the bay's sub-bays
// first, then the sub-bays of each sub-bay chosen that has its own.
ColumnLayout {
    id: niveis

    property CadeiaSubBlocos cadeia
    property string rotuloBloco: L.t("Vão", "Bodega", "Bay")
    property string rotuloSubBloco: L.t("SubVão", "Vano", "SubBay")

    spacing: 14

    SearchableDropdown {
        objectName: "bloco"
        Layout.fillWidth: true
        label: niveis.rotuloBloco
        controller: niveis.cadeia ? niveis.cadeia.blocoDropdown : null
    }

    Repeater {
        model: niveis.cadeia ? niveis.cadeia.niveis : []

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
