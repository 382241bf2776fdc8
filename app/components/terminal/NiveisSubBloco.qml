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

    // Rows that come and go stand in a positioner, not in the layout: a layout of this Qt keeps a removed row until its
    // next polish, and a resize before then reads it freed.
    Column {
        id: subBlocos
        Layout.fillWidth: true
        visible: listasSubBloco.count > 0
        spacing: niveis.spacing

        Repeater {
            id: listasSubBloco
            model: niveis.cadeia ? niveis.cadeia.niveis : []

            SearchableDropdown {
                required property DropdownBusca modelData
                required property int index

                objectName: "subBloco" + index
                width: subBlocos.width
                label: niveis.rotuloSubBloco
                controller: modelData
            }
        }
    }
}
