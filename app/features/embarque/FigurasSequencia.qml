import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.Embarque

// The figures of the chosen sequence on a loading screen: its consignment, its cargo, and what is read of it
// (FigurasLeitura), in three rows, and the failure of the sequence's readings to load; a screen that keeps the
// reading row in view apart leaves the third out.
ColumnLayout {
    id: figuras

    property EmbarqueSequenciaBase modelo: null
    property string rotuloDescricao: L.t("Descrição", "Descripción", "Description")
    property string rotuloRemessa: L.t("Remessa", "Entrega", "Shipment")
    property string rotuloSaldoSequencia: L.t("Saldo", "Saldo", "Balance")
    // Which of the two long figures takes two shares of its row: the consignment or the description.
    property bool remessaLarga: false
    property bool comLeitura: true

    Layout.fillWidth: true
    // The form's own spacing (FormCard): the rows stand as if they were the form's.
    spacing: 14

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        Figura {
            objectName: "remessa"
            Layout.preferredWidth: figuras.remessaLarga ? 2 : 1
            label: figuras.rotuloRemessa
            text: figuras.modelo ? figuras.modelo.figuras.textoRemessa : ""
        }
        Figura { objectName: "progRemessa"; label: "Prog"; text: figuras.modelo ? figuras.modelo.figuras.textoProgRemessa : "" }
        Figura {
            objectName: "saldoRemessa"
            label: L.t("Saldo", "Saldo", "Balance")
            text: figuras.modelo ? figuras.modelo.figuras.textoSaldoRemessa : ""
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        Figura { objectName: "carga"; label: L.t("Carga", "Carga", "Cargo"); text: figuras.modelo ? figuras.modelo.figuras.textoCarga : "" }
        Figura {
            objectName: "descricao"
            Layout.preferredWidth: figuras.remessaLarga ? 1 : 2
            label: figuras.rotuloDescricao
            text: figuras.modelo ? figuras.modelo.figuras.textoDescricao : ""
        }
    }

    FigurasLeitura {
        visible: figuras.comLeitura
        modelo: figuras.modelo
        rotuloSaldo: figuras.rotuloSaldoSequencia
    }

    // What the server had read of the sequence: without it nothing is counted, and the reads wait for it.
    Carregamento {
        objectName: "cargaLidas"
        Layout.fillWidth: true
        estado: figuras.modelo ? figuras.modelo.cargaLidas : null
    }
}
