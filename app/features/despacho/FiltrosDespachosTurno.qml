import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Despacho

// Shift, day and vessel: three on a line from 600 wide, one under the other below. The day field stays
// inert until the first load has brought a day.
GridLayout {
    id: filtros

    property DespachosTurnoModel model

    readonly property bool emLinha: width >= 600
    readonly property real larguraFiltro: emLinha ? (width - 2 * columnSpacing) / 3 : width

    columns: emLinha ? 3 : 1
    columnSpacing: 12
    rowSpacing: 12

    Selecao {
        objectName: "filtroTurno"
        Layout.fillWidth: true
        Layout.preferredWidth: filtros.larguraFiltro
        label: L.t("Turno", "Turno", "Shift")
        lista: filtros.model ? filtros.model.turnos : null
    }

    FocusScope {
        id: filtroDia

        objectName: "filtroDia"
        Layout.fillWidth: true
        Layout.preferredWidth: filtros.larguraFiltro
        implicitHeight: 48 + moldura.topo
        activeFocusOnTab: true

        OutlinedFrame {
            id: moldura
            anchors.fill: parent
            label: L.t("Dia", "Día", "Day")
            destacado: campoDia.activeFocus
        }

        AbstractButton {
            id: campoDia

            objectName: "campoDia"
            anchors.fill: parent
            anchors.topMargin: moldura.topo
            focus: true
            enabled: filtros.model !== null && filtros.model.temDia
            onClicked: seletor.open()
            Keys.onReturnPressed: seletor.open()
            Keys.onEnterPressed: seletor.open()
            Accessible.role: Accessible.Button
            Accessible.name: moldura.label
            Accessible.description: filtros.model ? filtros.model.textoDia : ""

            contentItem: RowLayout {
                spacing: 8

                Label {
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    text: filtros.model ? filtros.model.textoDia : ""
                    elide: Text.ElideRight
                }
                Icon {
                    Layout.rightMargin: 12
                    name: "calendar_today"
                    size: 20
                    color: AppTheme.accentText
                }
            }
        }
    }

    Selecao {
        objectName: "filtroNave"
        Layout.fillWidth: true
        Layout.preferredWidth: filtros.larguraFiltro
        label: L.t("Navio", "Nave", "Vessel")
        lista: filtros.model ? filtros.model.naves : null
    }

    DateTimePickerModel {
        id: seletor
        somenteData: true
        selectedDateTime: filtros.model ? filtros.model.dia : new Date(NaN)
        onEdited: moment => filtros.model.trocarDia(moment)
        onStepChanged: {
            if (step === DateTimePickerModel.ChoosingDate && !calendario.dialogo)
                calendario.dialogo = fabricaCalendario.createObject(filtros, { picker: seletor }) as PickerDialog
        }
    }

    QtObject {
        id: calendario
        property PickerDialog dialogo: null
    }

    Component {
        id: fabricaCalendario
        DatePickerDialog {}
    }
}
