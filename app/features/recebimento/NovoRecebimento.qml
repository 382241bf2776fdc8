import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.Recebimento

// Vehicle unit receiving: on the vehicle header the units are read one by one into the lot. A form without
// a page of its own: the receiving chooser hosts it in its card. Every rule lives in NovoRecebimentoModel.
FormularioVeiculo {
    id: form

    objectName: "NovoRecebimento"
    model: NovoRecebimentoModel {
        id: recebimento
        onFocoNaUnit: CampoDeLeitura.focarNaPaginaAtiva(unitField)
    }

    UnitStandardInput {
        id: unitField
        objectName: "unit"
        Layout.fillWidth: true
        controller: recebimento.unitController
        enabled: recebimento.unitHabilitada
        uppercase: true
    }
}
