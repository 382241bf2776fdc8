import QtQuick
import QtQuick.Layouts
import Dromik
import Dromik.Estufagem

// The partner withdrawal: the codes read go to the partner in one request. Every rule lives in PelnorModel.
TelaFeature {
    id: screen

    objectName: "Pelnor"
    titulo: "Pelnor"
    envio: model.envio

    readonly property PelnorModel model: PelnorModel {}

    FormCard {
        anchors.centerIn: parent
        width: parent.width * 0.9
        height: parent.height * 0.8

        UnitsDaLiberacao {
            Layout.fillWidth: true
            modelo: screen.model
            larguraLista: screen.width * 0.8
            alturaLista: screen.height * 0.3
        }
    }
}
