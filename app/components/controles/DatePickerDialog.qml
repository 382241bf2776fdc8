import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// The first step of CustomDateTimePicker: a month calendar in the flavor colour, opened on the starting day.
// Not a bound component: Qt 6.4's MonthGrid sets context properties on its delegates, which a bound one refuses.
PickerDialog {
    id: dialog

    // The calendar's month and day names; the language of the app unless the screen fixes one.
    property string localeName: L.t("pt_BR", "es_ES", "en_US")

    step: DateTimePickerModel.ChoosingDate
    onAccepted: picker.acceptDate()

    contentItem: Item {
        implicitWidth: dialog.bodyWidth
        implicitHeight: dialog.bodyWidth

        ColumnLayout {
            anchors.fill: parent
            spacing: 4

            RowLayout {
                Layout.fillWidth: true

                ToolButton {
                    id: previousMonth

                    enabled: dialog.picker.canShowPreviousMonth
                    contentItem: Icon {
                        name: "chevron_left"
                        color: previousMonth.enabled ? dialog.accent : dialog.Material.hintTextColor
                    }
                    onClicked: dialog.picker.showPreviousMonth()
                    Accessible.name: L.t("Mês anterior", "Mes anterior", "Previous month")
                }

                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: Qt.locale(dialog.localeName).standaloneMonthName(dialog.picker.calendarMonth - 1)
                          + " " + dialog.picker.calendarYear
                    font.capitalization: Font.Capitalize
                    font.bold: true
                    font.pixelSize: 16
                    color: dialog.accent
                }

                ToolButton {
                    id: nextMonth

                    enabled: dialog.picker.canShowNextMonth
                    contentItem: Icon {
                        name: "chevron_right"
                        color: nextMonth.enabled ? dialog.accent : dialog.Material.hintTextColor
                    }
                    onClicked: dialog.picker.showNextMonth()
                    Accessible.name: L.t("Próximo mês", "Mes siguiente", "Next month")
                }
            }

            // 6.4's type information lacks the calendar's locale type.
            // qmllint disable
            DayOfWeekRow {
                Layout.fillWidth: true
                locale: Qt.locale(dialog.localeName)
                delegate: Label {
                    id: diaDaSemana
                    required property string shortName

                    text: diaDaSemana.shortName
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 12
                    font.capitalization: Font.Capitalize
                    color: dialog.Material.hintTextColor
                }
            }
            // qmllint enable

            // A month that starts on the week's first day gets a whole week of the month before from MonthGrid,
            // which shows as an empty first row: the grid then moves up one row, under a clip, and the empty row
            // is the last, as on a printed calendar.
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: grid.semanaAnterior

                // 6.4's type information lacks the calendar's locale type.
                // qmllint disable
                MonthGrid {
                    id: grid

                    readonly property bool semanaAnterior: new Date(grid.year, grid.month, 1).getDay()
                                                           === Qt.locale(dialog.localeName).firstDayOfWeek

                    width: parent.width
                    height: parent.height
                    y: grid.semanaAnterior ? -(grid.height - grid.topPadding - grid.bottomPadding + grid.spacing) / 6 : 0
                    month: dialog.picker.calendarMonth - 1
                    year: dialog.picker.calendarYear
                    locale: Qt.locale(dialog.localeName)
                    // Tab reaches the days; the arrows move the chosen one, a day across and a week down.
                    activeFocusOnTab: true
                    Keys.onLeftPressed: dialog.picker.moveDay(-1)
                    Keys.onRightPressed: dialog.picker.moveDay(1)
                    Keys.onUpPressed: dialog.picker.moveDay(-7)
                    Keys.onDownPressed: dialog.picker.moveDay(7)

                    delegate: AbstractButton {
                        id: dayButton

                        required property int day
                        required property int month
                        required property int year
                        required property bool today
                        readonly property bool chosen: dayButton.day === dialog.picker.draftDay
                                                       && dayButton.month + 1 === dialog.picker.draftMonth
                                                       && dayButton.year === dialog.picker.draftYear

                        // Only the shown month's days, as on a printed calendar; the other months' cells stay in
                        // the grid, empty, or it would close them up and put every day under the wrong weekday.
                        readonly property bool doMes: dayButton.month === grid.month

                        text: dayButton.doMes ? String(dayButton.day) : ""
                        enabled: dayButton.doMes
                                 && dialog.picker.isSelectable(dayButton.year, dayButton.month + 1, dayButton.day)
                        Accessible.ignored: !dayButton.doMes
                        onClicked: dialog.picker.chooseDay(dayButton.year, dayButton.month + 1, dayButton.day)
                        Accessible.name: dialog.picker.formatDay(dayButton.year, dayButton.month + 1, dayButton.day)
                        Accessible.selected: dayButton.chosen

                        background: Rectangle {
                            visible: dayButton.doMes
                            anchors.centerIn: parent
                            width: Math.min(dayButton.width, dayButton.height) - 4
                            height: width
                            radius: width / 2
                            color: dayButton.chosen ? AppTheme.color
                                 : dayButton.hovered ? Qt.rgba(dialog.accent.r, dialog.accent.g, dialog.accent.b, 0.15) : "transparent"
                            border.width: dayButton.today && !dayButton.chosen ? 1 : 0
                            border.color: dialog.accent
                        }

                        contentItem: Label {
                            text: dayButton.text
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.bold: dayButton.chosen || dayButton.today
                            color: dayButton.chosen ? AppTheme.raisedButton.foreground
                                 : !dayButton.enabled ? dialog.Material.hintTextColor
                                 : dayButton.today ? dialog.accent : dialog.Material.foreground
                        }
                    }
                }
                // qmllint enable
            }
        }
    }
}
