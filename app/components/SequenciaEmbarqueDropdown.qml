pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Dromik

// The loading sequence picker of the loading and reversal screens: its entries and the chosen one in the
// sequences' colours. With `formaEscolhida` the chosen one shows the chosen form its entry carries in its
// extras (SequenciaEmbarqueEscolhida).
SearchableDropdown {
    id: campo

    property bool formaEscolhida: false

    readonly property Component escolhidaSimples: Component {
        SequenciaEmbarqueEscolhida {
            required titulo
            required subtitulo
            required habilitado
            required selecionado
            required destacada
            required index
        }
    }
    readonly property Component escolhidaComForma: Component {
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
    delegateEscolhido: formaEscolhida ? escolhidaComForma : escolhidaSimples
}
