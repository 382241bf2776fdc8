import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dromik
import Dromik.Despacho

// The page pushed over the dispatch screen once the server registered a dispatch: the dispatch, its
// ticket's printing and the way on. "Novo despacho" answers true through `aoResponder`; any other way out
// answers nothing.
TelaFeature {
    id: tela

    objectName: "DespachoRegistradoTela"
    titulo: L.t("Despacho registrado", "Despacho registrado", "Dispatch registered")
    comMenuLateral: false
    comFaixa: false

    // A DespachoRegistrado, as the dispatch screen received it.
    property var registrado
    property string nave
    // The vessel operation chosen on the dispatch screen; 0 when none.
    property int idEmbarque: 0
    property bool mostrarDespachosDoTurno: false
    // Called with true by "Novo despacho", before the page closes.
    property var aoResponder: null

    readonly property DespachoRegistradoModel model: DespachoRegistradoModel {
        registrado: tela.registrado
        nave: tela.nave
    }

    FormCard {
        objectName: "cartaoDespachoRegistrado"
        anchors.centerIn: parent
        width: parent.width * 0.9
        height: parent.height * 0.85

        ConteudoDespachoRegistrado {
            Layout.fillWidth: true
            model: tela.model
            mostrarDespachosDoTurno: tela.mostrarDespachosDoTurno
            onNovoDespacho: {
                const responder = tela.aoResponder
                UiPort.voltar()
                if (responder)
                    responder(true)
            }
            onAbrirDespachosDoTurno: UiPort.empilhar("qrc:/Dromik/Despacho/DespachosTurno.qml",
                                                     { idEmbarque: tela.idEmbarque })
        }
    }
}
