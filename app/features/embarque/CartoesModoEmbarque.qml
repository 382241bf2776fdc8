import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.Embarque

// The two loading mode cards of the screens by sub-bay: by bay (unless the user loads by units only) and by
// units. With the occupancy right the sub-bay decides: the mode it does not allow fades, the current one is
// framed and the one it chose says so.
RowLayout {
    id: cartoes

    property EmbarqueSubVaoBase modelo: null
    // The page's size, which the cards take a share of.
    property real larguraTela: 800
    property real alturaTela: 600

    readonly property bool multi: modelo !== null && modelo.multiSubVao
    readonly property int modo: modelo ? modelo.embarqueModo : EmbarqueSubVaoBase.ESCOLHA
    readonly property int automatico: modelo ? modelo.modoAutomatico : -1
    readonly property string textoAutomatico: L.t("Selecionado automaticamente", "Seleccionado automáticamente",
                                                  "Selected automatically")

    objectName: "cartoes"
    spacing: 16

    Item { Layout.fillWidth: true }
    CartaoModoEmbarque {
        objectName: "cartaoVao"
        visible: cartoes.modelo !== null && cartoes.modelo.mostrarCartaoVao
        Layout.preferredWidth: cartoes.larguraTela * 0.33
        Layout.preferredHeight: Math.max(cartoes.alturaTela * 0.15, implicitHeight)
        iconName: "receipt"
        titulo: L.t("Embarque por Vão", "Embarque por Bodega", "Shipment by Bay")
        descricao: cartoes.automatico === EmbarqueSubVaoBase.SUBVAO ? cartoes.textoAutomatico
                   : L.t("Realizar o embarque selecionando Vão/Subvão",
                         "Realizar el embarque seleccionando Bodega/Vano", "Perform shipment selecting Bay/SubBay")
        enabled: !cartoes.multi || cartoes.modelo.vaoPermitido
        atual: cartoes.multi && cartoes.modo === EmbarqueSubVaoBase.SUBVAO
        onClicked: cartoes.modelo.setEmbarqueModo(EmbarqueSubVaoBase.SUBVAO)
    }
    CartaoModoEmbarque {
        objectName: "cartaoUnits"
        Layout.preferredWidth: cartoes.larguraTela * 0.33
        Layout.preferredHeight: Math.max(cartoes.alturaTela * 0.15, implicitHeight)
        iconName: "document_scanner"
        titulo: L.t("Embarcar Units", "Embarcar Units", "Ship Units")
        descricao: cartoes.automatico === EmbarqueSubVaoBase.COLETA ? cartoes.textoAutomatico
                   : L.t("Realize a coleta de units para embarcar",
                         "Realice la recolección de units para embarcar", "Perform unit collection to ship")
        enabled: !cartoes.multi || cartoes.modelo.unitsPermitido
        atual: cartoes.multi && cartoes.modo === EmbarqueSubVaoBase.COLETA
        onClicked: cartoes.modelo.setEmbarqueModo(EmbarqueSubVaoBase.COLETA)
    }
    Item { Layout.fillWidth: true }
}
