import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// A read-only date and time field under a bold label. A tap asks for a day and then a time of day, the
// timer button takes the current moment, the cross (while a moment is shown) clears it. `edited` reports
// each change the clerk makes, with an invalid date when cleared; a new `selectedDateTime` from the owner
// replaces what is shown without `edited`.
Item {
    id: root

    property date selectedDateTime // an invalid date for none
    property string labelDate
    property string placeHolder: L.t("Selecione uma Data", "Seleccione una Fecha", "Select a Date")
    property int iconPosition: DateTimePickerModel.Up // or DateTimePickerModel.Left
    // The flavor colour, lightened where it would sink into a dark background.
    readonly property color accent: Material.theme === Material.Dark ? AppTheme.lighten(AppTheme.color, 45) : AppTheme.color
    readonly property bool iconLeft: iconPosition === DateTimePickerModel.Left

    signal edited(date moment)

    implicitWidth: 280
    implicitHeight: column.implicitHeight

    DateTimePickerModel {
        id: pickerModel
        selectedDateTime: root.selectedDateTime
        placeholder: root.placeHolder
        onEdited: moment => root.edited(moment)
    }

    Column {
        id: column

        width: parent.width
        bottomPadding: 8

        RowLayout {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4

            Label {
                Layout.topMargin: root.iconLeft ? 12 : 0
                Layout.bottomMargin: root.iconLeft ? 12 : 0
                Layout.alignment: Qt.AlignVCenter
                text: root.labelDate
                font.bold: true
                // 14 is the Material body size the other labels use.
                font.pixelSize: root.iconLeft ? Math.round(14 * 1.3) : 14
            }

            TimerButton {
                visible: !root.iconLeft
                size: 40
                tint: root.accent
                onClicked: pickerModel.setNow()
            }
        }

        AbstractButton {
            id: field

            width: column.width
            implicitHeight: 48
            focusPolicy: Qt.StrongFocus
            onClicked: pickerModel.open()
            Keys.onReturnPressed: pickerModel.open()
            Keys.onEnterPressed: pickerModel.open()
            Accessible.role: Accessible.Button
            Accessible.name: root.labelDate.length > 0 ? root.labelDate : root.placeHolder
            Accessible.description: pickerModel.displayText

            // The label stands above the field, not across its outline.
            background: OutlinedFrame {
                rotuloAcima: true
                destacado: field.visualFocus
            }

            contentItem: RowLayout {
                spacing: 4

                TimerButton {
                    visible: root.iconLeft
                    size: 28
                    tint: root.accent
                    onClicked: pickerModel.setNow()
                }

                Label {
                    objectName: "shownText"
                    Layout.fillWidth: true
                    Layout.leftMargin: root.iconLeft ? 0 : AppTheme.light.fieldHorizontalPadding + 4
                    text: pickerModel.displayText
                    color: pickerModel.hasValue ? field.Material.foreground : field.Material.hintTextColor
                    elide: Text.ElideRight
                }

                ToolButton {
                    visible: pickerModel.hasValue
                    Layout.preferredWidth: 36
                    Layout.preferredHeight: 36
                    contentItem: Icon {
                        name: "close"
                        color: root.accent
                    }
                    onClicked: pickerModel.clear()
                    ToolTip.visible: hovered
                    ToolTip.text: Accessible.name
                    Accessible.name: L.t("Limpar", "Limpiar", "Clear")
                }
            }
        }
    }

    // The dialogs are made when first wanted and then kept: the calendar and the wheels cost more to build
    // than the rest of a screen's field, and most openings of a screen never ask for them.
    QtObject {
        id: dialogos
        property PickerDialog data: null
        property PickerDialog hora: null
    }

    // Once the last dialog has closed (OK or not), the keyboard comes back: to the screen's unit field where
    // there is one, else to this field; never left on the window, where neither Tab nor a scan has a place.
    function focoDeVolta() {
        if (pickerModel.step !== DateTimePickerModel.Idle)
            return
        if (!CampoDeLeitura.focarPerto(root))
            field.forceActiveFocus(Qt.OtherFocusReason)
    }

    Connections {
        target: pickerModel
        function onStepChanged() {
            if (pickerModel.step === DateTimePickerModel.ChoosingDate && !dialogos.data) {
                dialogos.data = fabricaData.createObject(root, { picker: pickerModel }) as PickerDialog
                dialogos.data.closed.connect(root.focoDeVolta)
            } else if (pickerModel.step === DateTimePickerModel.ChoosingTime && !dialogos.hora) {
                dialogos.hora = fabricaHora.createObject(root, { picker: pickerModel }) as PickerDialog
                dialogos.hora.closed.connect(root.focoDeVolta)
            }
        }
    }

    Component {
        id: fabricaData
        DatePickerDialog {}
    }

    Component {
        id: fabricaHora
        TimePickerDialog {}
    }

    component TimerButton: ToolButton {
        id: timer

        property real size: 40
        property color tint

        Layout.preferredWidth: size
        Layout.preferredHeight: size
        padding: 0
        contentItem: Icon {
            name: "timer"
            size: Math.min(24, timer.size - 6)
            color: timer.tint
        }
        Accessible.name: L.t("Agora", "Ahora", "Now")
    }
}
