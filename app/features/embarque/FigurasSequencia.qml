import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.Embarque

// The figures of the chosen sequence on a loading screen: its consignment, cargo, sling and what is read of
// it, in three rows. "Lido" is read-only but enabled: a tap opens the sequence's readings.
ColumnLayout {
    id: figuras

    property EmbarqueSequenciaBase modelo: null
    property string rotuloDescricao: L.t("Descrição", "Descripción", "Description")
    property string rotuloRemessa: L.t("Remessa", "Entrega", "Shipment")
    property string rotuloSaldoSequencia: L.t("Saldo", "Saldo", "Balance")
    // Which of the two long figures takes two shares of its row: the consignment or the description.
    property bool remessaLarga: false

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

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        Figura {
            objectName: "lingada"
            label: L.t("Lingada", "Eslingada", "Sling")
            text: figuras.modelo ? figuras.modelo.figuras.textoLingada : ""
        }
        Figura {
            objectName: "lido"
            enabled: true
            label: L.t("Lido", "Leído", "Read")
            text: figuras.modelo ? figuras.modelo.figuras.textoLido : ""
            suffixIcon: "list"
            onTapped: figuras.modelo.lidas.abrirUnitsLidas()
            Accessible.role: Accessible.Button
            Accessible.name: label
            Accessible.onPressAction: figuras.modelo.lidas.abrirUnitsLidas()
        }
        Figura {
            objectName: "saldoSequencia"
            label: figuras.rotuloSaldoSequencia
            text: figuras.modelo ? figuras.modelo.figuras.textoSaldoSequencia : ""
        }
    }
}
