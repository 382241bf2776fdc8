#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

namespace dromik {

// A calendar date and time to the microsecond, either local (no zone given) or UTC. The one ISO-8601
// reader and writer of the project: the back end's dates go through here and nowhere else.
class IsoDateTime
{
public:
    // 1 January of year 1, 00:00, local time.
    IsoDateTime() = default;
    IsoDateTime(QDate date, qint64 microsecondOfDay, bool utc);

    // Year, month and day with or without hyphens; then optionally "T" or a blank and a time (hours,
    // optional minutes and seconds with or without colons, a fraction after "." or "," kept to the
    // microsecond); then optionally a zone ("Z", "z", or +HH, +HHMM, +HH:MM). A zone makes the result UTC.
    // Anything else, or a calendar value out of range, gives no value.
    [[nodiscard]] static std::optional<IsoDateTime> parse(QStringView text);

    [[nodiscard]] static IsoDateTime fromQDateTime(const QDateTime &dateTime);
    [[nodiscard]] QDateTime toQDateTime() const; // milliseconds only, as QDateTime keeps them

    [[nodiscard]] QDate date() const { return m_date; }
    [[nodiscard]] qint64 microsecondOfDay() const { return m_microsecondOfDay; }
    [[nodiscard]] int hour() const;
    [[nodiscard]] int minute() const;
    [[nodiscard]] int second() const;
    [[nodiscard]] int microsecond() const; // within the second
    [[nodiscard]] bool isUtc() const { return m_utc; }

    // "2024-03-05T07:08:09.123" with three more digits when microseconds are not zero, and "Z" for UTC.
    [[nodiscard]] QString toIsoString() const;
    // The same with a blank between date and time: the form shown in readable record texts.
    [[nodiscard]] QString toDisplayString() const;

    friend bool operator==(const IsoDateTime &, const IsoDateTime &) = default;
    [[nodiscard]] size_t hash() const;

private:
    [[nodiscard]] QString format(QChar separator) const;

    QDate m_date{1, 1, 1};
    qint64 m_microsecondOfDay = 0;
    bool m_utc = false;
};

} // namespace dromik
