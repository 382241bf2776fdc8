import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// Vehicle unit receiving: the trip type, the vehicle and its invoice's figures, the wagon position (rail) or
// the schedule and discharge times (scheduled trips), the storage lot and the unit field. A form without a
// page of its own: the receiving chooser hosts it in its card. Every rule lives in NovoRecebimentoModel.
ColumnLayout {
    id: form

    // The chooser's state, which the back button returns to the choice.
    property RecebimentoEscolhaModel escolha: null
    // What is behind the fields: the floating labels sit on the outline over a strip of it.
    property color labelBackground: Material.backgroundColor

    // The back button was pressed: the host redraws its choice.
    signal voltou()

    readonly property NovoRecebimentoModel model: NovoRecebimentoModel {
        onFocoNaUnit: unitField.forceActiveFocus()
    }

    objectName: "NovoRecebimento"
    spacing: 14

    SearchableDropdown {
        objectName: "modal"
        Layout.fillWidth: true
        label: "Modal"
        controller: form.model.tipoViagemDropdown
        labelBackground: form.labelBackground
    }

    SearchableDropdown {
        objectName: "veiculo"
        Layout.fillWidth: true
        label: L.t("Veiculo", "Vehículo", "Vehicle")
        textoNenhum: L.t("Nenhum veículo selecionado", "Ningún vehículo seleccionado", "No vehicle selected")
        controller: form.model.veiculoDropdownKey
        enabled: form.model.veiculoHabilitado
        labelBackground: form.labelBackground
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        ReadOnlyField {
            objectName: "nfe"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: "NFE"
            text: form.model.nfeController
            labelBackground: form.labelBackground
        }

        ReadOnlyField {
            objectName: "produto"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: L.t("Produto", "Producto", "Product")
            text: form.model.produtoController
            labelBackground: form.labelBackground
        }
    }

    SearchableDropdown {
        objectName: "posicao"
        Layout.fillWidth: true
        visible: form.model.posicaoVisivel
        label: L.t("Posição", "Posición", "Position")
        textoNenhum: L.t("Sem posição", "Sin posición", "No position")
        controller: form.model.posicaoDropdownKey
        enabled: form.model.posicaoHabilitada
        labelBackground: form.labelBackground
    }

    ReadOnlyField {
        objectName: "agendamento"
        Layout.fillWidth: true
        visible: form.model.descargaVisivel
        label: L.t("Agendamento", "Programación", "Scheduling")
        text: form.model.agendamentoController
        labelBackground: form.labelBackground
    }

    ReadOnlyField {
        objectName: "gateIn"
        Layout.fillWidth: true
        label: "Gate In"
        text: form.model.gateInController
        labelBackground: form.labelBackground
    }

    RowLayout {
        Layout.fillWidth: true
        visible: form.model.descargaVisivel
        spacing: 12

        ReadOnlyField {
            objectName: "preDescarga"
            Layout.fillWidth: true
            label: L.t("Pré Descarga", "Pre Descarga", "Pre Discharge")
            text: form.model.preDescargaController
            labelBackground: form.labelBackground
        }

        BotaoDescarga {
            objectName: "confirmarPreDescarga"
            Layout.alignment: Qt.AlignBottom
            pronto: form.model.preDescargaPronta
            ocupado: form.model.processando
            onClicked: form.model.confirmarPreDescarga()
        }
    }

    SearchableDropdown {
        objectName: "lote"
        Layout.fillWidth: true
        label: L.t("Quadra", "Cuadra", "Block")
        controller: form.model.loteDropdownKey
        enabled: !form.model.leituraIniciada
        labelBackground: form.labelBackground
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        ReadOnlyField {
            objectName: "saldo"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: L.t("Saldo a Rec.", "Saldo a Rec.", "Bal. to Rec.")
            text: form.model.saldoController
            labelBackground: form.labelBackground
        }

        // Read-only but enabled: a tap opens the units of the invoice.
        ReadOnlyField {
            objectName: "recebida"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            enabled: true
            label: L.t("Qtde Rec", "Cant. Rec", "Qty Rec")
            text: form.model.recebidaController
            suffixIcon: "list"
            labelBackground: form.labelBackground
            onTapped: form.model.abrirUnitsLidas()
            Accessible.role: Accessible.Button
            Accessible.name: label
            Accessible.onPressAction: form.model.abrirUnitsLidas()
        }
    }

    UnitStandardInput {
        id: unitField
        objectName: "unit"
        Layout.fillWidth: true
        controller: form.model.unitController
        enabled: form.model.unitHabilitada
        uppercase: true
        labelBackground: form.labelBackground
    }

    ReadOnlyField {
        objectName: "leitura"
        Layout.fillWidth: true
        label: L.t("Leitura", "Lectura", "Reading")
        text: form.model.leituraController
        labelBackground: form.labelBackground
    }

    RowLayout {
        Layout.fillWidth: true
        visible: form.model.descargaVisivel
        spacing: 12

        ReadOnlyField {
            objectName: "inicioDescarga"
            Layout.fillWidth: true
            label: L.t("Inicio Descarga", "Inicio Descarga", "Start Discharge")
            text: form.model.inicioDescargaController
            labelBackground: form.labelBackground
        }

        BotaoDescarga {
            objectName: "confirmarInicioDescarga"
            Layout.alignment: Qt.AlignBottom
            pronto: form.model.inicioDescargaPronta
            ocupado: form.model.processando
            onClicked: form.model.confirmarInicioDescarga()
        }
    }

    RowLayout {
        Layout.fillWidth: true
        visible: form.model.descargaVisivel
        spacing: 12

        ReadOnlyField {
            objectName: "fimDescarga"
            Layout.fillWidth: true
            label: L.t("Fim Descarga", "Fin Descarga", "End Discharge")
            text: form.model.fimDescargaController
            labelBackground: form.labelBackground
        }

        BotaoDescarga {
            objectName: "confirmarFimDescarga"
            Layout.alignment: Qt.AlignBottom
            pronto: form.model.fimDescargaPronta
            ocupado: form.model.processando
            onClicked: form.model.confirmarFimDescarga()
        }
    }

    CustomBackButton {
        objectName: "voltarEscolha"
        onClicked: {
            if (form.escolha)
                form.escolha.voltarParaEscolha("RECEBIMENTO")
            form.voltou()
        }
    }
}
