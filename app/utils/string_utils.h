#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringView>
#include <QtQmlIntegration>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace dromik {

// Small text routines shared by screens and records; QML reaches them as the singleton `StringUtils`.
class StringUtils : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The one date-and-time pattern of the screens and tickets: day/month/two-digit year, 24-hour clock.
    static constexpr QStringView dateTimePattern = u"dd/MM/yy HH:mm:ss";
    // Decompressed tokens larger than this are refused instead of filling the memory.
    static constexpr qsizetype maxDecompressedBytes = qsizetype(16) * 1024 * 1024;

    // Only the digits 0-9 of the text, in order ("12a3" -> "123").
    Q_INVOKABLE [[nodiscard]] static QString somenteDigitos(const QString &text);

    // The text carried as base64 of a gzip stream of UTF-8. Throws std::runtime_error naming the step that
    // failed ("base64", "gzip", "UTF-8"); a stream inflating past maxDecompressedBytes is a gzip failure.
    [[nodiscard]] static QString decompressString(const QString &text);

    // The part after the last "." ("Direction.up" -> "up"), the whole text when there is none.
    Q_INVOKABLE [[nodiscard]] static QString enumName(const QString &text);

    // The date and time in dateTimePattern, as it stands (no zone conversion); "" for an invalid one.
    Q_INVOKABLE [[nodiscard]] static QString formatDateTime(const QDateTime &dateTime);
    // A server's ISO 8601 time in that pattern; "" for none, and a text that is no date-time as it came
    // (better shown than hiding what the back end sent).
    [[nodiscard]] static QString formatIsoDateTime(const QString &iso);
};

// Standard base64 (RFC 4648) with or without the trailing padding; no blanks, no line breaks, no URL
// alphabet. Nothing when the text is not base64.
[[nodiscard]] std::optional<QByteArray> decodeBase64(QStringView text);

} // namespace dromik
