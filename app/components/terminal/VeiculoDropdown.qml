pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Dromik

// The vehicle picker of the gate and stoppage screens: its entries drawn as VeiculoNaLista, boxed in the
// colour of how much of each invoice is received.
SearchableDropdown {
    objectName: "veiculo"
    Layout.fillWidth: true
    label: L.t("Veículo", "Vehículo", "Vehicle")
    delegateEntrada: Component {
        VeiculoNaLista {
            required titulo
            required subtitulo
            required habilitado
            required selecionado
            required index
            required extras
        }
    }
}
