#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <functional>

namespace dromik {

// The state behind CustomDateTimePicker: the moment it shows (or none), the owner's value, and the
// clerk's two-step choice of a day and then a time of day. `edited` reports each change the clerk makes;
// an invalid QDateTime in it means "no moment" (the field was cleared).
class DateTimePickerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The owner's value. A value different from the previous one replaces what is shown, without `edited`.
    Q_PROPERTY(
        QDateTime selectedDateTime READ selectedDateTime WRITE setSelectedDateTime NOTIFY selectedDateTimeChanged)
    // Shown while no moment is.
    Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder NOTIFY placeholderChanged)
    Q_PROPERTY(QDateTime dateTime READ dateTime NOTIFY dateTimeChanged) // invalid: none shown
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY dateTimeChanged)
    Q_PROPERTY(QString displayText READ displayText NOTIFY displayTextChanged) // "dd/MM/yyyy HH:mm" or the placeholder
    Q_PROPERTY(Step step READ step NOTIFY stepChanged)
    // The choice under way: the day so far (month 1-12) and the time of day.
    Q_PROPERTY(int draftYear READ draftYear NOTIFY draftDateChanged)
    Q_PROPERTY(int draftMonth READ draftMonth NOTIFY draftDateChanged)
    Q_PROPERTY(int draftDay READ draftDay NOTIFY draftDateChanged)
    Q_PROPERTY(int draftHour READ draftHour WRITE setDraftHour NOTIFY draftHourChanged)
    Q_PROPERTY(int draftMinute READ draftMinute WRITE setDraftMinute NOTIFY draftMinuteChanged)
    // The dialogs' title: the day so far with the clock's time of day, then with the chosen one.
    Q_PROPERTY(QString draftText READ draftText NOTIFY draftTextChanged)
    // The month the calendar shows (month 1-12).
    Q_PROPERTY(int calendarYear READ calendarYear NOTIFY calendarChanged)
    Q_PROPERTY(int calendarMonth READ calendarMonth NOTIFY calendarChanged)
    Q_PROPERTY(bool canShowPreviousMonth READ canShowPreviousMonth NOTIFY calendarChanged)
    Q_PROPERTY(bool canShowNextMonth READ canShowNextMonth NOTIFY calendarChanged)
    // A day alone: OK on the calendar ends the choice at midnight, without the time dialog.
    Q_PROPERTY(bool somenteData READ somenteData WRITE setSomenteData NOTIFY somenteDataChanged)
    // The time of day may be left out: closing the time dialog without OK gives the chosen day at midnight.
    Q_PROPERTY(bool horaOpcional READ horaOpcional WRITE setHoraOpcional NOTIFY horaOpcionalChanged)

public:
    enum class Step { Idle, ChoosingDate, ChoosingTime };
    Q_ENUM(Step)
    // Where the picker's timer button sits: beside the label above the field, or inside the field at its start.
    enum class Direction { Up, Left };
    Q_ENUM(Direction)

    using Clock = std::function<QDateTime()>;

    explicit DateTimePickerModel(QObject *parent = nullptr);

    void setClock(Clock clock) { m_clock = std::move(clock); }

    [[nodiscard]] QDateTime selectedDateTime() const { return m_selected; }
    void setSelectedDateTime(const QDateTime &value);
    [[nodiscard]] QString placeholder() const { return m_placeholder; }
    [[nodiscard]] bool somenteData() const { return m_somenteData; }
    void setSomenteData(bool somenteData);
    [[nodiscard]] bool horaOpcional() const { return m_horaOpcional; }
    void setHoraOpcional(bool horaOpcional);
    // The days the calendar offers, both included (1 January 2000 to 1 January 2100 unless set).
    void setIntervalo(QDate primeiroDia, QDate ultimoDia);
    void setPlaceholder(const QString &placeholder);

    [[nodiscard]] QDateTime dateTime() const { return m_dateTime; }
    [[nodiscard]] bool hasValue() const { return m_dateTime.isValid(); }
    [[nodiscard]] QString displayText() const;
    [[nodiscard]] Step step() const { return m_step; }

    [[nodiscard]] int draftYear() const { return m_draftDate.year(); }
    [[nodiscard]] int draftMonth() const { return m_draftDate.month(); }
    [[nodiscard]] int draftDay() const { return m_draftDate.day(); }
    [[nodiscard]] int draftHour() const { return m_draftHour; }
    void setDraftHour(int hour);
    [[nodiscard]] int draftMinute() const { return m_draftMinute; }
    void setDraftMinute(int minute);
    [[nodiscard]] QString draftText() const { return m_draftText; }

    [[nodiscard]] int calendarYear() const { return m_calendarMonth.year(); }
    [[nodiscard]] int calendarMonth() const { return m_calendarMonth.month(); }
    [[nodiscard]] bool canShowPreviousMonth() const;
    [[nodiscard]] bool canShowNextMonth() const;

    // "dd/MM/yyyy HH:mm"; "" for no moment.
    [[nodiscard]] static QString format(const QDateTime &moment);
    // Whether the calendar offers the day.
    Q_INVOKABLE [[nodiscard]] bool isSelectable(int year, int month, int day) const;
    // "dd/MM/yyyy", how a screen reader names a day of the calendar.
    Q_INVOKABLE [[nodiscard]] static QString formatDay(int year, int month, int day);

    // The tap on the field: starts the choice at the moment shown, or now when none is.
    Q_INVOKABLE void open();
    // Starts the choice at `inicio` (the calendar on its day, the time dialog on its time of day).
    void openAt(const QDateTime &inicio);
    Q_INVOKABLE void chooseDay(int year, int month, int day);
    // The arrows on the calendar: the chosen day moves by `days` (a week is 7), within the range.
    Q_INVOKABLE void moveDay(int days);
    Q_INVOKABLE void showPreviousMonth();
    Q_INVOKABLE void showNextMonth();
    Q_INVOKABLE void acceptDate();
    // Shows the chosen day at the chosen hour and minute, seconds zero, and reports it.
    Q_INVOKABLE void acceptTime();
    // Either dialog closed without OK: the choice is dropped and nothing changes.
    Q_INVOKABLE void cancel();
    // The timer button: shows and reports the clock's moment as it is.
    Q_INVOKABLE void setNow();
    // The cross: shows and reports no moment, if one was shown.
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void edited(const QDateTime &moment);
    // A choice begun with open() or openAt() ended: with the moment chosen, or an invalid one when the
    // dialogs were closed without one.
    void choiceEnded(const QDateTime &moment);
    void selectedDateTimeChanged();
    void placeholderChanged();
    void dateTimeChanged();
    void displayTextChanged();
    void stepChanged();
    void draftDateChanged();
    void draftHourChanged();
    void draftMinuteChanged();
    void draftTextChanged();
    void calendarChanged();
    void somenteDataChanged();
    void horaOpcionalChanged();

private:
    void show(const QDateTime &moment);
    void finish(const QDateTime &chosen);
    [[nodiscard]] QDate clampToRange(QDate day) const;
    void setStep(Step step);
    void setDraftDate(QDate day);
    void setCalendarMonth(QDate firstOfMonth);
    void updateDraftText();

    Clock m_clock;
    QDateTime m_selected;
    QString m_placeholder;
    QDateTime m_dateTime;
    Step m_step = Step::Idle;
    QDateTime m_start; // where the choice under way began
    QDate m_draftDate;
    int m_draftHour = 0;
    int m_draftMinute = 0;
    QString m_draftText;
    QDate m_calendarMonth;
    bool m_somenteData = false;
    bool m_horaOpcional = false;
    QDate m_primeiroDia{2000, 1, 1};
    QDate m_ultimoDia{2100, 1, 1};
};

} // namespace dromik
