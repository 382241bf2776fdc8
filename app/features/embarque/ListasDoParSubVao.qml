pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik
import Dromik.Embarque

// The bay list of one pair and its sub-bay lists: the first level, then one more for each chosen sub-bay
// that holds sub-bays. With the occupancy right each sub-bay shows whether it is free.
ColumnLayout {
    id: listas

    property EmbarqueSubVaoBase modelo: null
    property ParSubVao par: null
    property int indice: 0
    // Before the fields' names, where one page holds two editors of the same pair.
    property string prefixo

    readonly property ListasParSubVao doPar: modelo && par ? modelo.escolhaDosPares.listasDoPar(par) : null

    spacing: 4

    SearchableDropdown {
        objectName: listas.prefixo + "vao" + listas.indice
        Layout.fillWidth: true
        label: L.t("Vão", "Bodega", "Bay")
        controller: listas.doPar ? listas.doPar.vao : null
    }

    // Rows that come and go stand in a positioner, not in the layout: a layout of this Qt keeps a removed row until its
    // next polish, and a resize before then reads it freed.
    Column {
        id: subVaos
        Layout.fillWidth: true
        visible: niveisSubVao.count > 0
        spacing: listas.spacing

        Repeater {
            id: niveisSubVao
            model: listas.doPar ? listas.doPar.niveis : []

            delegate: SearchableDropdown {
                required property DropdownBusca modelData
                required property int index

                objectName: listas.prefixo + "subVao" + listas.indice + "-" + index
                width: subVaos.width
                label: L.t("SubVão", "Vano", "SubBay")
                controller: modelData
                delegateEntrada: listas.modelo && listas.modelo.multiSubVao ? entradaOcupacao : null
                delegateEscolhido: listas.modelo && listas.modelo.multiSubVao ? escolhidoOcupacao : null
            }
        }
    }

    // The bay's occupancy: until it loads, the modes its sub-bays allow are held.
    Carregamento {
        objectName: listas.prefixo + "cargaOcupacao" + listas.indice
        Layout.fillWidth: true
        visible: listas.modelo !== null && listas.modelo.multiSubVao
        estado: listas.par ? listas.par.cargaOcupacao : null
    }

    Component {
        id: entradaOcupacao
        EntradaSubVaoOcupacao {
            required titulo
            required subtitulo
            required habilitado
            required selecionado
            required index
            required extras
        }
    }

    Component {
        id: escolhidoOcupacao
        EntradaSubVaoOcupacao {
            required titulo
            required subtitulo
            required habilitado
            required index
            required extras
            // The chosen value is shown without the list's highlight.
            selecionado: false
        }
    }
}
