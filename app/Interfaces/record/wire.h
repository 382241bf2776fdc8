#pragma once

// The functions of the wire JSON layer (json.h) that need no more than the name of the JSON type: what a
// record's source file calls, without parsing the JSON library itself.

#include "json_fwd.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

namespace dromik::wire {

// The deepest nesting of arrays and objects the readers accept. Printing, comparing and writing raw values
// recurse, so a value nested deeper must never exist: deeper text is refused like text that is not JSON.
inline constexpr int maxNesting = 512;

// Decodes JSON text. Text that is not JSON (or not valid UTF-8), a number beyond a double and nesting deeper
// than maxNesting throw RecordError.
[[nodiscard]] Json parse(std::string_view text);
[[nodiscard]] Json parse(const QByteArray &text);
[[nodiscard]] Json parse(const QString &text);

// Compact JSON text: no blanks, keys in map order, non-ASCII written as it is, quotation mark, backslash and
// control characters escaped, reals in their shortest round-trip form with ".0" when integral.
[[nodiscard]] std::string dump(const Json &value);
[[nodiscard]] QString dumpText(const Json &value);

// Appends a text as a JSON string, escaped exactly as dump() escapes it.
void appendQuoted(std::string &out, std::string_view utf8);
void appendQuoted(std::string &out, const QString &text);

[[nodiscard]] inline QString toQString(const std::string &utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

[[nodiscard]] inline std::string toUtf8(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

// The readable form of a raw JSON value inside a record's text form: texts without quotes, objects as
// "{key: value, ...}", arrays as "[a, b]", null as "null".
void appendReadable(QString &out, const Json &value);

// Value equality of raw JSON where numbers compare by value (2 equals 2.0), and a hash consistent with it.
[[nodiscard]] bool sameValue(const Json &a, const Json &b);
[[nodiscard]] size_t valueHash(const Json &value);

} // namespace dromik::wire
