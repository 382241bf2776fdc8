import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.Recebimento

// The vehicle receiving forms' rows: the trip type, the vehicle and its invoice's figures, the wagon position
// (rail) or the schedule and discharge times (scheduled trips), the storage lot, then what the form reads or
// sends (its own items, between the figures and the reading time), and the back button to the choice. Every
// rule lives in the form's model.
ColumnLayout {
    id: form

    property RecebimentoVeiculoBase model: null
    // While one of the form's writes is out, its fields are held.
    Envio.acao: model ? model.envio : null
    // The chooser's state, which the back button returns to the choice.
    property RecebimentoEscolhaModel escolha: null
    // The chooser's title once back at the choice.
    property string tituloAoVoltar: "RECEBIMENTO"
    property string rotuloNota: "NFE"
    property string rotuloSaldo: L.t("Saldo a Rec.", "Saldo a Rec.", "Bal. to Rec.")
    property string rotuloRecebida: L.t("Qtde Rec", "Cant. Rec", "Qty Rec")
    // The form's own items, below the balance.
    default property alias acoes: acoes.data

    // The back button was pressed: the host redraws its choice.
    signal voltou()

    spacing: 14

    SearchableDropdown {
        objectName: "modal"
        Layout.fillWidth: true
        label: "Modal"
        controller: form.model?.tipoViagemDropdown ?? null
    }

    SearchableDropdown {
        objectName: "veiculo"
        Layout.fillWidth: true
        label: L.t("Veiculo", "Vehículo", "Vehicle")
        textoNenhum: L.t("Nenhum veículo selecionado", "Ningún vehículo seleccionado", "No vehicle selected")
        controller: form.model?.veiculoDropdownKey ?? null
        enabled: form.model?.veiculoHabilitado ?? false
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        ReadOnlyField {
            objectName: "nfe"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: form.rotuloNota
            text: form.model?.nfeController ?? ""
        }

        ReadOnlyField {
            objectName: "produto"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: L.t("Produto", "Producto", "Product")
            text: form.model?.produtoController ?? ""
        }
    }

    SearchableDropdown {
        objectName: "posicao"
        Layout.fillWidth: true
        visible: form.model?.posicaoVisivel ?? false
        label: L.t("Posição", "Posición", "Position")
        textoNenhum: L.t("Sem posição", "Sin posición", "No position")
        controller: form.model?.posicaoDropdownKey ?? null
        enabled: form.model?.posicaoHabilitada ?? false
    }

    ReadOnlyField {
        objectName: "agendamento"
        Layout.fillWidth: true
        visible: form.model?.descargaVisivel ?? false
        label: L.t("Agendamento", "Programación", "Scheduling")
        text: form.model?.agendamentoController ?? ""
    }

    ReadOnlyField {
        objectName: "gateIn"
        Layout.fillWidth: true
        label: "Gate In"
        text: form.model?.gateInController ?? ""
    }

    MomentoDescarga {
        visible: form.model?.descargaVisivel ?? false
        nomeCampo: "preDescarga"
        nomeBotao: "confirmarPreDescarga"
        rotulo: L.t("Pré Descarga", "Pre Descarga", "Pre Discharge")
        texto: form.model?.preDescargaController ?? ""
        pronto: form.model?.preDescargaPronta ?? false
        ocupado: form.model?.processando ?? false
        onConfirmar: form.model.confirmarPreDescarga()
    }

    SearchableDropdown {
        objectName: "lote"
        Layout.fillWidth: true
        label: L.t("Quadra", "Cuadra", "Block")
        controller: form.model?.loteDropdownKey ?? null
        enabled: !(form.model?.leituraIniciada ?? false)
    }

    SaldoRecebida {
        rotuloSaldo: form.rotuloSaldo
        rotuloRecebida: form.rotuloRecebida
        saldo: form.model?.saldoController ?? ""
        recebida: form.model?.recebidaController ?? ""
        cargaUnits: form.model?.cargaUnits ?? null
        onAbrirUnits: form.model.abrirUnitsLidas()
    }

    ColumnLayout {
        id: acoes
        Layout.fillWidth: true
        spacing: 14
    }

    ReadOnlyField {
        objectName: "leitura"
        Layout.fillWidth: true
        label: L.t("Leitura", "Lectura", "Reading")
        text: form.model?.leituraController ?? ""
    }

    MomentoDescarga {
        visible: form.model?.descargaVisivel ?? false
        nomeCampo: "inicioDescarga"
        nomeBotao: "confirmarInicioDescarga"
        rotulo: L.t("Inicio Descarga", "Inicio Descarga", "Start Discharge")
        texto: form.model?.inicioDescargaController ?? ""
        pronto: form.model?.inicioDescargaPronta ?? false
        ocupado: form.model?.processando ?? false
        onConfirmar: form.model.confirmarInicioDescarga()
    }

    MomentoDescarga {
        visible: form.model?.descargaVisivel ?? false
        nomeCampo: "fimDescarga"
        nomeBotao: "confirmarFimDescarga"
        rotulo: L.t("Fim Descarga", "Fin Descarga", "End Discharge")
        texto: form.model?.fimDescargaController ?? ""
        pronto: form.model?.fimDescargaPronta ?? false
        ocupado: form.model?.processando ?? false
        onConfirmar: form.model.confirmarFimDescarga()
    }

    CustomBackButton {
        objectName: "voltarEscolha"
        onClicked: {
            if (form.escolha)
                form.escolha.voltarParaEscolha(form.tituloAoVoltar)
            form.voltou()
        }
    }
}
