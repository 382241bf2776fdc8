pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik
import Dromik.MaoDeObra

// The worker request form: the worker found by R.E or CPF, the requesting and the providing UA, the team,
// the start date and time, and "CONFIRMAR". Every choice lives in the labour model; only the R.E/CPF text is
// the form's own, empty at each opening.
ColumnLayout {
    id: form

    // The process's, unless a page hands another.
    property MaoDeObraModel modelo: MaoDeObraModel
    readonly property MaoDeObraSolicitacao solicitacao: modelo.solicitacao

    // The back button left the form: the page takes its general title back.
    signal voltar()

    spacing: 14

    Connections {
        target: form.solicitacao
        function onFormularioLimpo() {
            reCpf.limpar()
        }
    }

    BuscaColaborador {
        id: reCpf
        objectName: "reCpf"
        Layout.fillWidth: true
        modelo: form.modelo
    }

    SearchableDropdown {
        objectName: "solicitante"
        Layout.fillWidth: true
        label: L.t("Solicitante", "Solicitante", "Requester")
        controller: form.solicitacao.solicitanteDropdown
    }

    SearchableDropdown {
        objectName: "cedente"
        Layout.fillWidth: true
        label: L.t("Cedente", "Cedente", "Provider")
        controller: form.solicitacao.cedenteDropdown
    }

    SearchableDropdown {
        objectName: "equipe"
        Layout.fillWidth: true
        label: L.t("Equipe", "Equipo", "Team")
        controller: form.solicitacao.equipeDropdown
    }

    Input {
        objectName: "dataInicio"
        Layout.fillWidth: true
        label: L.t("Data de início", "Fecha de inicio", "Start Date")
        readOnly: true
        suffixIcon: "calendar_today"
        text: form.solicitacao.dataInicioTexto
        onTapped: form.solicitacao.escolherDataInicio()
    }

    Input {
        objectName: "horaInicio"
        Layout.fillWidth: true
        label: L.t("Horário de início", "Hora de inicio", "Start Time")
        readOnly: true
        suffixIcon: "schedule"
        text: form.solicitacao.horaInicioTexto
        onTapped: form.solicitacao.escolherHoraInicio()
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 8

        CustomBackButton {
            objectName: "voltarAosCartoes"
            onClicked: {
                form.modelo.setMaoDeObraModo(MaoDeObraModel.ESCOLHA)
                form.voltar()
            }
        }

        Item {
            Layout.fillWidth: true
        }

        BotaoConfirmar {
            font.pixelSize: 16 * 1.2
            carregando: form.modelo.processando
            onClicked: form.solicitacao.confirmar(reCpf.texto)
        }
    }
}
