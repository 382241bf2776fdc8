pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Dromik

// The loading sequence picker of the loading and reversal screens: its entries and the chosen one in the
// sequences' colours; the chosen one shows the chosen form where its entry carries one
// (SequenciaEmbarqueEscolhida).
SearchableDropdown {
    objectName: "sequencia"
    Layout.fillWidth: true
    label: L.t("Sequência", "Secuencia", "Sequence")
    delegateEntrada: Component {
        SequenciaEmbarqueDelegate {
            required titulo
            required subtitulo
            required habilitado
            required selecionado
            required destacada
            required index
        }
    }
    delegateEscolhido: Component {
        SequenciaEmbarqueEscolhida {
            required titulo
            required subtitulo
            required habilitado
            required selecionado
            required destacada
            required index
            required extras
        }
    }
}
