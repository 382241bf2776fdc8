/*
 * Turns ISO-8601 text into a date plus a count of microseconds since midnight, and back again.
 * Parsing matches one pattern, checks the ranges the pattern leaves open, then moves any zoned
 * time to UTC, carrying whole days into the date. The clock getters divide that single count, and
 * both text forms go through one formatter that differs only in the separator. Conversion to and
 * from QDateTime works in milliseconds.
 */
#include "iso_date_time.h"

#include <QRegularExpression>

#include <functional>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

constexpr qint64 microsPerSecond = 1'000'000;
constexpr qint64 microsPerMinute = 60 * microsPerSecond;
constexpr qint64 microsPerHour = 60 * microsPerMinute;
constexpr qint64 microsPerDay = 24 * microsPerHour;

// Compiled once and shared. The year takes four to six digits, so "20240305" first tries 202403 as
// the year and backtracks to 2024, 03, 05 to leave digits for month and day.
const QRegularExpression &isoPattern()
{
    // 1 year, 2 month, 3 day, 4 hour, 5 minute, 6 second, 7 fraction, 8 zone, 9 sign, 10 zone hours, 11 zone minutes
    static const QRegularExpression pattern(
        uR"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d))"
        uR"((?:[T ](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?([zZ]|([-+])(\d\d)(?::?(\d\d))?)?)?$)"_s);
    return pattern;
}

// Digits of a fraction of a second, kept to the microsecond (further digits are dropped).
qint64 fractionMicros(QStringView digits)
{
    // Missing digits count as zeros on the right: "5" gives 500000 and "1234567" gives 123456.
    qint64 micros = 0;
    for (int i = 0; i < 6; ++i)
        micros = micros * 10 + (i < digits.size() ? digits[i].digitValue() : 0);
    return micros;
}

} // namespace

IsoDateTime::IsoDateTime(QDate date, qint64 microsecondOfDay, bool utc)
    : m_date(date)
    , m_microsecondOfDay(microsecondOfDay)
    , m_utc(utc)
{ }

std::optional<IsoDateTime> IsoDateTime::parse(QStringView text)
{
    const QRegularExpressionMatch match = isoPattern().match(text);
    if (!match.hasMatch())
        return std::nullopt;

    // A group that took no part in the match is empty and reads as 0, so a date alone means
    // midnight.
    const auto number = [&match](int group) { return match.capturedView(group).toInt(); };
    const QDate date(number(1), number(2), number(3));
    if (!date.isValid())
        return std::nullopt;

    const int hour = number(4);
    const int minute = number(5);
    const int second = number(6);
    if (hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    qint64 micros = hour * microsPerHour + minute * microsPerMinute + second * microsPerSecond
        + fractionMicros(match.capturedView(7));

    if (match.capturedView(8).isEmpty())
        return IsoDateTime(date, micros, false);

    // With a zone the instant is kept in UTC.
    if (!match.capturedView(9).isEmpty()) {
        const int offsetHours = number(10);
        const int offsetMinutes = number(11);
        if (offsetMinutes > 59)
            return std::nullopt;
        const qint64 offset = offsetHours * microsPerHour + offsetMinutes * microsPerMinute;
        // The offset is undone to reach UTC: 22:30 at -03:00 becomes 25:30, which the loops below
        // turn into 01:30 of the next day.
        micros += match.capturedView(9) == u"-" ? offset : -offset;
    }
    // Loops rather than a single step, because the pattern accepts offset hours up to 99, which is
    // more than four days.
    qint64 dayShift = 0;
    while (micros < 0) {
        micros += microsPerDay;
        --dayShift;
    }
    while (micros >= microsPerDay) {
        micros -= microsPerDay;
        ++dayShift;
    }
    const QDate utcDate = date.addDays(dayShift);
    if (!utcDate.isValid())
        return std::nullopt;
    return IsoDateTime(utcDate, micros, true);
}

IsoDateTime IsoDateTime::fromQDateTime(const QDateTime &dateTime)
{
    // A fixed offset is kept as UTC; any other time spec, a named time zone included, is converted
    // to local time and marked as local.
    const bool utc = dateTime.timeSpec() == Qt::UTC || dateTime.timeSpec() == Qt::OffsetFromUTC;
    const QDateTime normalised = utc ? dateTime.toUTC() : dateTime.toLocalTime();
    return IsoDateTime(normalised.date(), qint64(normalised.time().msecsSinceStartOfDay()) * 1000, utc);
}

QDateTime IsoDateTime::toQDateTime() const
{
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(m_microsecondOfDay / 1000));
    return m_utc ? QDateTime(m_date, time, Qt::UTC) : QDateTime(m_date, time);
}

int IsoDateTime::hour() const
{
    return int(m_microsecondOfDay / microsPerHour);
}

int IsoDateTime::minute() const
{
    return int(m_microsecondOfDay / microsPerMinute % 60);
}

int IsoDateTime::second() const
{
    return int(m_microsecondOfDay / microsPerSecond % 60);
}

int IsoDateTime::microsecond() const
{
    return int(m_microsecondOfDay % microsPerSecond);
}

QString IsoDateTime::format(QChar separator) const
{
    // Years outside 0 to 9999 get a sign and six digits, such as "+012345", which the parser reads
    // back.
    const int year = m_date.year();
    QString text;
    if (year >= 0 && year <= 9999)
        text = u"%1"_s.arg(year, 4, 10, QLatin1Char('0'));
    else
        text = (year < 0 ? u"-"_s : u"+"_s) + u"%1"_s.arg(std::abs(year), 6, 10, QLatin1Char('0'));
    text += u"-%1-%2"_s.arg(m_date.month(), 2, 10, QLatin1Char('0')).arg(m_date.day(), 2, 10, QLatin1Char('0'));
    text += separator;
    text += u"%1:%2:%3.%4"_s.arg(hour(), 2, 10, QLatin1Char('0'))
                .arg(minute(), 2, 10, QLatin1Char('0'))
                .arg(second(), 2, 10, QLatin1Char('0'))
                .arg(microsecond() / 1000, 3, 10, QLatin1Char('0'));
    if (microsecond() % 1000 != 0)
        text += u"%1"_s.arg(microsecond() % 1000, 3, 10, QLatin1Char('0'));
    if (m_utc)
        text += u'Z';
    return text;
}

QString IsoDateTime::toIsoString() const
{
    return format(u'T');
}

QString IsoDateTime::toDisplayString() const
{
    return format(u' ');
}

size_t IsoDateTime::hash() const
{
    // Doubling the count frees the lowest bit for the UTC flag, so all three fields that equality
    // compares enter the hash.
    return std::hash<qint64>{}(m_date.toJulianDay()) ^ std::hash<qint64>{}(m_microsecondOfDay * 2 + (m_utc ? 1 : 0));
}

} // namespace dromik
