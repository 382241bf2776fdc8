import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.Embarque

// The figures of a sequence's reading on a loading screen: its sling, what is read of it and what is left, in
// one row. "Lido" is read-only but enabled: a tap opens the sequence's readings.
RowLayout {
    id: leitura

    property EmbarqueSequenciaBase modelo: null
    property string rotuloSaldo: L.t("Saldo", "Saldo", "Balance")

    Layout.fillWidth: true
    spacing: 12

    Figura {
        objectName: "lingada"
        label: L.t("Lingada", "Eslingada", "Sling")
        text: leitura.modelo ? leitura.modelo.figuras.textoLingada : ""
    }
    Figura {
        objectName: "lido"
        enabled: true
        label: L.t("Lido", "Leído", "Read")
        text: leitura.modelo ? leitura.modelo.figuras.textoLido : ""
        suffixIcon: "list"
        onTapped: leitura.modelo.lidas.abrirUnitsLidas()
        Accessible.role: Accessible.Button
        Accessible.name: label
        Accessible.onPressAction: leitura.modelo.lidas.abrirUnitsLidas()
    }
    Figura {
        objectName: "saldoSequencia"
        label: leitura.rotuloSaldo
        text: leitura.modelo ? leitura.modelo.figuras.textoSaldoSequencia : ""
    }
}
