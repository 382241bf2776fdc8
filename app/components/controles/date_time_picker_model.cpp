/*
 * Holds a date and time and leads the clerk through choosing a new one, from Idle to ChoosingDate
 * and then ChoosingTime. The choice is built in draft fields, and the value itself changes only in
 * show. finish commits a draft and ends the steps, while cancel normally drops it. A value set
 * from outside is shown without the edited signal, which is kept for choices made through the
 * model.
 */
#include "date_time_picker_model.h"

#include "utils/propriedade.h"

#include <QTime>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// A month is held as its first day, so two months compare as plain dates.
QDate firstOfMonth(QDate day)
{
    return {day.year(), day.month(), 1};
}

} // namespace

DateTimePickerModel::DateTimePickerModel(QObject *parent)
    : QObject(parent)
    , m_clock([] { return QDateTime::currentDateTime(); })
{
    // The calendar needs a month even before the first tap.
    m_draftDate = clampToRange(m_clock().date());
    m_calendarMonth = firstOfMonth(m_draftDate);
}

void DateTimePickerModel::setSelectedDateTime(const QDateTime &value)
{
    // A value may come in as UTC from QML's Date; the field always shows local time.
    const QDateTime local = value.isValid() ? value.toLocalTime() : QDateTime();
    // Compared as moments, all invalid values equal: the same value again keeps what the clerk chose since.
    if (local == m_selected)
        return;
    m_selected = local;
    Q_EMIT selectedDateTimeChanged();
    // Replaces whatever the clerk had chosen since the last value came in, but leaves an open
    // choice and its draft alone.
    show(local);
}

void DateTimePickerModel::setPlaceholder(const QString &placeholder)
{
    // The placeholder is what the field displays only while there is no value; otherwise the
    // displayed text has not changed.
    if (definirPropriedade(this, m_placeholder, placeholder, &DateTimePickerModel::placeholderChanged) && !hasValue())
        Q_EMIT displayTextChanged();
}

QString DateTimePickerModel::displayText() const
{
    return hasValue() ? format(m_dateTime) : m_placeholder;
}

void DateTimePickerModel::setDraftHour(int hour)
{
    // An hour out of range is ignored and the draft keeps the one it had.
    if (hour < 0 || hour > 23)
        return;
    if (definirPropriedade(this, m_draftHour, hour, &DateTimePickerModel::draftHourChanged))
        updateDraftText();
}

void DateTimePickerModel::setDraftMinute(int minute)
{
    if (minute < 0 || minute > 59)
        return;
    if (definirPropriedade(this, m_draftMinute, minute, &DateTimePickerModel::draftMinuteChanged))
        updateDraftText();
}

// A starting moment outside the calendar's range opens it at the nearest day it has.
QDate DateTimePickerModel::clampToRange(QDate day) const
{
    // std::clamp needs its lower bound not to exceed the upper one, which is why setIntervalo
    // refuses an end before its start. With a range of 10/03 to 20/03, 25/03 becomes 20/03.
    return std::clamp(day, m_primeiroDia, m_ultimoDia);
}

void DateTimePickerModel::setIntervalo(QDate primeiroDia, QDate ultimoDia)
{
    if (!primeiroDia.isValid() || !ultimoDia.isValid() || ultimoDia < primeiroDia)
        return;
    m_primeiroDia = primeiroDia;
    m_ultimoDia = ultimoDia;
    // Clamping can move the date off the first of the month, so it is taken back there: with a
    // range from 10/03, the month 01/03 clamps to 10/03 and returns to 01/03.
    setCalendarMonth(firstOfMonth(clampToRange(m_calendarMonth)));
    // Sent even when the month stays the same, because the days that can be picked may have
    // changed.
    Q_EMIT calendarChanged();
}

bool DateTimePickerModel::canShowPreviousMonth() const
{
    return m_calendarMonth > firstOfMonth(m_primeiroDia);
}

bool DateTimePickerModel::canShowNextMonth() const
{
    // Compared with the first day of the last month, not the last day itself: for a range ending
    // 20/05, 01/05 is before 20/05 and would let the calendar go on to June.
    return m_calendarMonth < firstOfMonth(m_ultimoDia);
}

QString DateTimePickerModel::format(const QDateTime &moment)
{
    return moment.isValid() ? moment.toString(u"dd/MM/yyyy HH:mm"_s) : QString();
}

bool DateTimePickerModel::isSelectable(int year, int month, int day) const
{
    // An impossible day such as 31/02 gives an invalid QDate and is refused here.
    const QDate date(year, month, day);
    return date.isValid() && date >= m_primeiroDia && date <= m_ultimoDia;
}

QString DateTimePickerModel::formatDay(int year, int month, int day)
{
    return QDate(year, month, day).toString(u"dd/MM/yyyy"_s);
}

void DateTimePickerModel::open()
{
    openAt(hasValue() ? m_dateTime : m_clock());
}

void DateTimePickerModel::openAt(const QDateTime &inicio)
{
    // Opening again during a choice does nothing, so the draft under way is not lost.
    if (m_step != Step::Idle)
        return;
    // Kept whole, as acceptDate later takes the starting hour and minute from it.
    m_start = inicio.isValid() ? inicio : m_clock();
    setDraftDate(clampToRange(m_start.date()));
    setCalendarMonth(firstOfMonth(m_draftDate));
    setStep(Step::ChoosingDate);
}

void DateTimePickerModel::chooseDay(int year, int month, int day)
{
    if (m_step != Step::ChoosingDate || !isSelectable(year, month, day))
        return;
    setDraftDate(QDate(year, month, day));
    // The title takes the clock's time anew with each day picked.
    updateDraftText();
}

void DateTimePickerModel::moveDay(int days)
{
    if (m_step != Step::ChoosingDate || !m_draftDate.isValid())
        return;
    // Crosses month ends, as from 31/01 to 01/02; a step that would leave the range is ignored and
    // the day stays.
    const QDate date = m_draftDate.addDays(days);
    if (!isSelectable(date.year(), date.month(), date.day()))
        return;
    chooseDay(date.year(), date.month(), date.day());
    // The calendar follows the chosen day into its month.
    if (firstOfMonth(date) != m_calendarMonth)
        setCalendarMonth(firstOfMonth(date));
}

void DateTimePickerModel::showPreviousMonth()
{
    if (canShowPreviousMonth())
        setCalendarMonth(m_calendarMonth.addMonths(-1));
}

void DateTimePickerModel::showNextMonth()
{
    if (canShowNextMonth())
        setCalendarMonth(m_calendarMonth.addMonths(1));
}

void DateTimePickerModel::setHoraOpcional(bool horaOpcional)
{
    definirPropriedade(this, m_horaOpcional, horaOpcional, &DateTimePickerModel::horaOpcionalChanged);
}

void DateTimePickerModel::setSomenteData(bool somenteData)
{
    if (definirPropriedade(this, m_somenteData, somenteData, &DateTimePickerModel::somenteDataChanged))
        updateDraftText();
}

void DateTimePickerModel::acceptDate()
{
    if (m_step != Step::ChoosingDate)
        return;
    // With only a date wanted the choice ends here, at local midnight, and the time step is
    // skipped.
    if (m_somenteData) {
        finish(QDateTime(m_draftDate, QTime(0, 0), Qt::LocalTime));
        return;
    }
    // Set before the step changes, so that the time dialog opens on the starting time.
    setDraftHour(m_start.time().hour());
    setDraftMinute(m_start.time().minute());
    setStep(Step::ChoosingTime);
}

void DateTimePickerModel::acceptTime()
{
    if (m_step != Step::ChoosingTime)
        return;
    finish(QDateTime(m_draftDate, QTime(m_draftHour, m_draftMinute), Qt::LocalTime));
}

void DateTimePickerModel::cancel()
{
    // When the time is optional, cancelling the time step still keeps the chosen day: 05/03 is
    // committed as 05/03 at 00:00, through finish like an accepted choice.
    if (m_step == Step::ChoosingTime && m_horaOpcional) {
        finish(QDateTime(m_draftDate, QTime(0, 0), Qt::LocalTime));
        return;
    }
    // Read before setStep overwrites it, so that cancelling while Idle sends no choiceEnded. The
    // invalid moment sent otherwise means that nothing was chosen.
    const bool emCurso = m_step != Step::Idle;
    setStep(Step::Idle);
    if (emCurso)
        Q_EMIT choiceEnded(QDateTime());
}

void DateTimePickerModel::finish(const QDateTime &chosen)
{
    // Back to Idle and with the new value in place before the signals go out, so a listener reads
    // the final state and may open the picker again, which openAt allows only from Idle.
    setStep(Step::Idle);
    show(chosen);
    Q_EMIT edited(chosen);
    Q_EMIT choiceEnded(chosen);
}

void DateTimePickerModel::setNow()
{
    // Read once, so the value shown and the one sent are the same moment. The step is not touched
    // and choiceEnded is not sent.
    const QDateTime now = m_clock();
    show(now);
    Q_EMIT edited(now);
}

void DateTimePickerModel::clear()
{
    // Clearing an empty field is no edit and sends nothing.
    if (!hasValue())
        return;
    show(QDateTime());
    Q_EMIT edited(QDateTime());
}

void DateTimePickerModel::show(const QDateTime &moment)
{
    if (moment == m_dateTime)
        return;
    // Stored before either signal, since displayText is computed from it when asked.
    m_dateTime = moment;
    Q_EMIT dateTimeChanged();
    Q_EMIT displayTextChanged();
}

void DateTimePickerModel::setStep(Step step)
{
    if (step == m_step)
        return;
    m_step = step;
    // Runs after m_step is set, because the text depends on the step, and before stepChanged, so
    // whoever reacts to the new step already finds its title.
    updateDraftText();
    Q_EMIT stepChanged();
}

void DateTimePickerModel::setDraftDate(QDate day)
{
    definirPropriedade(this, m_draftDate, day, &DateTimePickerModel::draftDateChanged);
}

void DateTimePickerModel::setCalendarMonth(QDate firstOfMonth)
{
    definirPropriedade(this, m_calendarMonth, firstOfMonth, &DateTimePickerModel::calendarChanged);
}

void DateTimePickerModel::updateDraftText()
{
    // Only the time step uses the draft time: 05/03/2024 with hour 14 and minute 7 reads
    // "05/03/2024 14:07". When Idle the text is empty, and with only a date wanted the time is
    // left out.
    const QTime time = m_step == Step::ChoosingTime ? QTime(m_draftHour, m_draftMinute) : m_clock().time();
    const QString text = m_step == Step::Idle ? QString()
        : m_somenteData                       ? formatDay(m_draftDate.year(), m_draftDate.month(), m_draftDate.day())
                                              : format(QDateTime(m_draftDate, time, Qt::LocalTime));
    if (text == m_draftText)
        return;
    m_draftText = text;
    Q_EMIT draftTextChanged();
}

} // namespace dromik

#include "moc_date_time_picker_model.cpp"
