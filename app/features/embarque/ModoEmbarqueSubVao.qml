import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Embarque

// How a sub-bay loading screen loads: the mode cards (always with the occupancy right, else while none is
// chosen), the unit field while the units are read, and, without the occupancy right, the way back to the
// cards, where the bay and the codes read start afresh.
ColumnLayout {
    id: modos

    property EmbarqueSubVaoBase modelo: null
    property real larguraTela: 800
    property real alturaTela: 600
    readonly property bool multi: modelo !== null && modelo.multiSubVao
    readonly property int modo: modelo ? modelo.embarqueModo : EmbarqueSubVaoBase.ESCOLHA

    function focarUnit() {
        CampoDeLeitura.focarNaPaginaAtiva(unitField)
    }

    Layout.fillWidth: true
    // The form's own spacing (FormCard): the parts stand as if they were the form's. One of them always shows.
    spacing: 14

    // The field's own, until the page hands the model over.
    UnitInputController {
        id: semModelo
    }

    CartoesModoEmbarque {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignHCenter
        visible: modos.multi || modos.modo === EmbarqueSubVaoBase.ESCOLHA
        modelo: modos.modelo
        larguraTela: modos.larguraTela
        alturaTela: modos.alturaTela
    }

    UnitStandardInput {
        id: unitField
        objectName: "unit"
        Layout.fillWidth: true
        visible: modos.modo === EmbarqueSubVaoBase.COLETA
        controller: modos.modelo ? modos.modelo.unitController : semModelo
        maximumLength: modos.modelo && modos.modelo.validacaoMascara ? 10 : 30
        onVisibleChanged: if (visible) forceActiveFocus()
    }

    RoundButton {
        objectName: "voltar"
        visible: !modos.multi && modos.modo !== EmbarqueSubVaoBase.ESCOLHA
        focusPolicy: Qt.NoFocus
        Material.background: Material.color(Material.Red, Material.Shade700)
        contentItem: Icon { name: "arrow_back"; size: 22; color: "white" }
        Accessible.name: L.t("Voltar", "Volver", "Back")
        onClicked: modos.modelo.setEmbarqueModo(EmbarqueSubVaoBase.ESCOLHA)
    }
}
