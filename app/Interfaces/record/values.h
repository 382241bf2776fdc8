#pragma once

// How each kind of field value is written to JSON (as a map value, and straight into JSON text), printed in
// a record's text form, compared and hashed. Reading differs per rule (rules.h); these do not. The two
// writers must agree byte for byte; the record tests hold them to it.

#include "json.h"
#include "json_number.h"
#include "utils/iso_date_time.h"

#include <QHash>
#include <QList>
#include <QString>

#include <charconv>
#include <concepts>
#include <functional>
#include <optional>
#include <string>

namespace dromik::record {

// A nested record: anything with a map writer.
template<class T>
concept NestedRecord = requires(const T &value, std::string &out)
{
    {
        value.toMap()
        } -> std::same_as<Json>;
    value.writeJson(out);
};

// --- integers
inline Json toJsonValue(qint64 value)
{
    return Json(value);
}
inline void appendJson(std::string &out, qint64 value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}
inline void appendText(QString &out, qint64 value)
{
    out += QString::number(value);
}
inline bool sameValue(qint64 a, qint64 b)
{
    return a == b;
}
inline size_t valueHash(qint64 value)
{
    return integerHash(value);
}

// --- reals
inline Json toJsonValue(double value)
{
    return Json(value);
}
inline void appendJson(std::string &out, double value)
{
    out += wire::dump(Json(value));
}
inline void appendText(QString &out, double value)
{
    out += wire::dumpText(Json(value));
}
inline bool sameValue(double a, double b)
{
    return a == b;
}
inline size_t valueHash(double value)
{
    return realHash(value);
}

// --- numbers kept as read
inline Json toJsonValue(const JsonNumber &value)
{
    return value.isReal() ? Json(value.real()) : Json(value.integer());
}
inline void appendJson(std::string &out, const JsonNumber &value)
{
    if (value.isReal())
        appendJson(out, value.real());
    else
        appendJson(out, value.integer());
}
inline void appendText(QString &out, const JsonNumber &value)
{
    out += wire::dumpText(toJsonValue(value));
}
inline bool sameValue(const JsonNumber &a, const JsonNumber &b)
{
    return a == b;
}
inline size_t valueHash(const JsonNumber &value)
{
    return value.hash();
}

// --- texts
inline Json toJsonValue(const QString &value)
{
    return Json(wire::toUtf8(value));
}
inline void appendJson(std::string &out, const QString &value)
{
    wire::appendQuoted(out, value);
}
inline void appendText(QString &out, const QString &value)
{
    out += value;
}
inline bool sameValue(const QString &a, const QString &b)
{
    return a == b;
}
inline size_t valueHash(const QString &value)
{
    return qHash(value);
}

// --- booleans
inline Json toJsonValue(bool value)
{
    return Json(value);
}
inline void appendJson(std::string &out, bool value)
{
    out += value ? "true" : "false";
}
inline void appendText(QString &out, bool value)
{
    out += value ? QLatin1StringView("true") : QLatin1StringView("false");
}
inline bool sameValue(bool a, bool b)
{
    return a == b;
}
inline size_t valueHash(bool value)
{
    return value ? 1231 : 1237;
}

// --- dates
inline Json toJsonValue(const IsoDateTime &value)
{
    return Json(wire::toUtf8(value.toIsoString()));
}
inline void appendJson(std::string &out, const IsoDateTime &value)
{
    wire::appendQuoted(out, value.toIsoString());
}
inline void appendText(QString &out, const IsoDateTime &value)
{
    out += value.toDisplayString();
}
inline bool sameValue(const IsoDateTime &a, const IsoDateTime &b)
{
    return a == b;
}
inline size_t valueHash(const IsoDateTime &value)
{
    return value.hash();
}

// --- raw JSON values (elements of raw lists)
inline Json toJsonValue(const Json &value)
{
    return value;
}
inline void appendJson(std::string &out, const Json &value)
{
    out += wire::dump(value);
}
inline void appendText(QString &out, const Json &value)
{
    wire::appendReadable(out, value);
}
inline bool sameValue(const Json &a, const Json &b)
{
    return wire::sameValue(a, b);
}
inline size_t valueHash(const Json &value)
{
    return wire::valueHash(value);
}

// --- nested records
template<NestedRecord R> Json toJsonValue(const R &value)
{
    return value.toMap();
}
template<NestedRecord R> void appendJson(std::string &out, const R &value)
{
    value.writeJson(out);
}
template<NestedRecord R> void appendText(QString &out, const R &value)
{
    out += value.toString();
}
template<NestedRecord R> bool sameValue(const R &a, const R &b)
{
    return a == b;
}
template<NestedRecord R> size_t valueHash(const R &value)
{
    return value.hashCode();
}

// Lists, defined below, may themselves be absent-able values: declared here for the overloads that follow.
template<class T> Json toJsonValue(const QList<T> &list);
template<class T> void appendJson(std::string &out, const QList<T> &list);
template<class T> void appendText(QString &out, const QList<T> &list);
template<class T> bool sameValue(const QList<T> &a, const QList<T> &b);
template<class T> size_t valueHash(const QList<T> &list);

// --- absent-able values: JSON null, "null", equal only to another absence
constexpr size_t absentHash = 0x9e3779b9;

template<class T> Json toJsonValue(const std::optional<T> &value)
{
    return value ? toJsonValue(*value) : Json(nullptr);
}
template<class T> void appendJson(std::string &out, const std::optional<T> &value)
{
    if (value)
        appendJson(out, *value);
    else
        out += "null";
}
template<class T> void appendText(QString &out, const std::optional<T> &value)
{
    if (value)
        appendText(out, *value);
    else
        out += QLatin1StringView("null");
}
template<class T> bool sameValue(const std::optional<T> &a, const std::optional<T> &b)
{
    if (!a || !b)
        return !a && !b;
    return sameValue(*a, *b);
}
template<class T> size_t valueHash(const std::optional<T> &value)
{
    return value ? valueHash(*value) : absentHash;
}

// --- lists: element by element, in order
template<class T> Json toJsonValue(const QList<T> &list)
{
    Json array = Json::array();
    array.get_ref<Json::array_t &>().reserve(size_t(list.size()));
    for (const T &element : list)
        array.push_back(toJsonValue(element));
    return array;
}
template<class T> void appendJson(std::string &out, const QList<T> &list)
{
    out += '[';
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0)
            out += ',';
        appendJson(out, list[i]);
    }
    out += ']';
}
template<class T> void appendText(QString &out, const QList<T> &list)
{
    out += QLatin1Char('[');
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0)
            out += QLatin1StringView(", ");
        appendText(out, list[i]);
    }
    out += QLatin1Char(']');
}
template<class T> bool sameValue(const QList<T> &a, const QList<T> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!sameValue(a[i], b[i]))
            return false;
    }
    return true;
}
template<class T> size_t valueHash(const QList<T> &list)
{
    size_t h = 1;
    for (const T &element : list)
        h = h * 31 + valueHash(element);
    return h;
}

} // namespace dromik::record
