pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Devolucao

// The form of both invoice return screens: the invoice, its counters, the reason, the unit field and the
// codes read (a tap takes a code read here off the list), with the confirm button at the right.
FormCard {
    id: form

    property DevolucaoBase model

    function focarUnit() {
        CampoDeLeitura.focarNaPaginaAtiva(unitField)
    }

    SearchableDropdown {
        objectName: "nf"
        Layout.fillWidth: true
        label: L.t("Veiculo", "Vehículo", "Vehicle")
        formaDialogo: form.model !== null && form.model.listaEmDialogo
        controller: form.model ? form.model.nfDropdown : null
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        ReadOnlyField {
            objectName: "qt"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: L.t("Qt", "Cant", "Qty")
            text: form.model ? form.model.qt : ""
        }
        ReadOnlyField {
            objectName: "lida"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: L.t("Lida", "Leída", "Read")
            text: form.model ? form.model.lida : ""
        }
        ReadOnlyField {
            objectName: "saldo"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: L.t("Saldo", "Saldo", "Balance")
            text: form.model ? form.model.saldo : ""
        }
    }

    // The codes collected before: without them the counters would say none, and they would go out again.
    Carregamento {
        objectName: "cargaColetadas"
        Layout.fillWidth: true
        estado: form.model ? form.model.cargaColetadas : null
    }

    Input {
        objectName: "motivo"
        Layout.fillWidth: true
        label: L.t("Motivo", "Motivo", "Reason")
        hint: label
        text: form.model ? form.model.motivo : ""
        onTextEdited: texto => form.model.motivo = texto
    }

    UnitStandardInput {
        id: unitField
        objectName: "unit"
        Layout.fillWidth: true
        uppercase: true

        // Loaded without a model (the QML load test), the field keeps a controller of its own.
        Binding on controller {
            when: form.model !== null
            value: form.model ? form.model.unitController : null
        }
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: Math.max(48, codigos.implicitHeight + 10)
        radius: 5
        color: "transparent"
        border.color: Material.accentColor

        Flow {
            id: codigos
            anchors.fill: parent
            anchors.margins: 5

            Repeater {
                model: form.model ? form.model.unitsLidas : []

                delegate: ItemDelegate {
                    id: codigo
                    required property string modelData
                    // The list is rebuilt at every change of the reads, so this is asked anew each time.
                    readonly property bool coletada: form.model !== null && form.model.coletada(modelData)

                    objectName: "lida_" + modelData
                    text: modelData
                    font.bold: !coletada
                    opacity: coletada ? 0.6 : 1
                    onClicked: form.model.removeUnit(modelData)
                    Accessible.name: coletada ? modelData
                                              : L.t("Remover ", "Quitar ", "Remove ") + modelData
                }
            }
        }
    }

    BotaoConfirmar {
        id: confirmar
        Layout.alignment: Qt.AlignRight
        enabled: form.model !== null && form.model.podeConfirmar
        // Qt 6.4's type information has no Qt.application.font.
        // qmllint disable
        font.pixelSize: Qt.application.font.pixelSize * 1.2
        // qmllint enable
        carregando: form.model !== null && form.model.processando
        onClicked: form.model.confirmar()
    }
}
