import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.Recebimento

// Whole-invoice receiving: on the vehicle header "PROCESSAR" receives every unit of the invoice into the lot
// in one request. A form without a page of its own: the receiving chooser hosts it in its card. Every rule
// lives in RecebimentoMassaModel.
FormularioVeiculo {
    id: form

    objectName: "RecebimentoMassa"
    rotuloNota: L.t("Nota Fiscal", "Guía", "Invoice")
    rotuloSaldo: L.t("Saldo a Rec.", "Saldo a Rec.", "Balance to Rec.")
    rotuloRecebida: L.t("Qtde Rec", "Ctd Rec", "Qty Rec")
    tituloAoVoltar: L.t("RECEBIMENTO", "RECEPCIÓN", "RECEIPT")
    model: RecebimentoMassaModel {
        id: recebimento
    }

    BotaoDescarga {
        objectName: "processar"
        Layout.fillWidth: true
        rotulo: L.t("PROCESSAR", "PROCESAR", "PROCESS")
        pronto: recebimento.processarPronto
        ocupado: recebimento.processando
        onClicked: recebimento.processar()
    }
}
