#pragma once

// How each kind of field value is written to JSON (as a map value, and straight into JSON text), printed in
// a record's text form, compared and hashed. Reading differs per rule (rules.h); these do not. The two
// writers must agree byte for byte; the record tests hold them to it.
//
// The common kinds are compiled once (values.cpp). Lists and absent-able values reach their elements through
// one small function per element type, and the loops over elements are compiled once too: a record's source
// file only instantiates what is its own (its nested records, a kind of value of its own).

#include "json_fwd.h"
#include "json_number.h"

#include <QList>
#include <QString>

#include <cstddef>
#include <optional>
#include <string>

namespace dromik {
class IsoDateTime;
}

namespace dromik::record {

namespace detail {
template<class> struct JsonType {
    using Type = Json;
};
} // namespace detail

// Json, named through a template parameter: a template that returns it needs the JSON library (json.h) only
// where it is instantiated, not where it is defined.
template<class T> using JsonFor = typename detail::JsonType<T>::Type;

// A nested record: anything with a JSON writer.
template<class T>
concept NestedRecord = requires(const T &value, std::string &out)
{
    value.writeJson(out);
};

// --- the common kinds: integers, reals, numbers kept as read, texts, booleans, dates, raw JSON values
Json toJsonValue(qint64 value);
void appendJson(std::string &out, qint64 value);
void appendText(QString &out, qint64 value);
bool sameValue(qint64 a, qint64 b);
size_t valueHash(qint64 value);

Json toJsonValue(double value);
void appendJson(std::string &out, double value);
void appendText(QString &out, double value);
bool sameValue(double a, double b);
size_t valueHash(double value);

Json toJsonValue(const JsonNumber &value);
void appendJson(std::string &out, const JsonNumber &value);
void appendText(QString &out, const JsonNumber &value);
bool sameValue(const JsonNumber &a, const JsonNumber &b);
size_t valueHash(const JsonNumber &value);

Json toJsonValue(const QString &value);
void appendJson(std::string &out, const QString &value);
void appendText(QString &out, const QString &value);
bool sameValue(const QString &a, const QString &b);
size_t valueHash(const QString &value);

Json toJsonValue(bool value);
void appendJson(std::string &out, bool value);
void appendText(QString &out, bool value);
bool sameValue(bool a, bool b);
size_t valueHash(bool value);

Json toJsonValue(const IsoDateTime &value);
void appendJson(std::string &out, const IsoDateTime &value);
void appendText(QString &out, const IsoDateTime &value);
bool sameValue(const IsoDateTime &a, const IsoDateTime &b);
size_t valueHash(const IsoDateTime &value);

// Elements of raw lists.
Json toJsonValue(const Json &value);
void appendJson(std::string &out, const Json &value);
void appendText(QString &out, const Json &value);
bool sameValue(const Json &a, const Json &b);
size_t valueHash(const Json &value);

// --- nested records
template<NestedRecord R> JsonFor<R> toJsonValue(const R &value)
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

namespace detail {

// One value's operations behind `const void *`, for the loops compiled once: over a record's fields
// (record.cpp) and over a list's elements (values.cpp). Defined at the end of this file.
using ToJsonFn = Json (*)(const void *value);
using AppendJsonFn = void (*)(std::string &out, const void *value);
using AppendTextFn = void (*)(QString &out, const void *value);
using SameFn = bool (*)(const void *a, const void *b);
using HashFn = size_t (*)(const void *value);

template<class V> JsonFor<V> toJsonOf(const void *value);
template<class V> void appendJsonOf(std::string &out, const void *value);
template<class V> void appendTextOf(QString &out, const void *value);
template<class V> bool sameOf(const void *a, const void *b);
template<class V> size_t hashOf(const void *value);

// The elements of a list, side by side in memory.
struct Elements {
    const char *data;
    qsizetype count;
    size_t stride;

    [[nodiscard]] const void *at(qsizetype i) const { return data + size_t(i) * stride; }
};

template<class T> Elements elementsOf(const QList<T> &list)
{
    return {reinterpret_cast<const char *>(list.constData()), list.size(), sizeof(T)};
}

Json listToJson(Elements list, ToJsonFn element);
void appendJsonList(std::string &out, Elements list, AppendJsonFn element);
void appendTextList(QString &out, Elements list, AppendTextFn element);
bool sameLists(Elements a, Elements b, SameFn element);
size_t listHash(Elements list, HashFn element);

void appendAbsentJson(std::string &out);
void appendAbsentText(QString &out);

struct Writing; // a record's table as its map writer walks it (record.h)

// How one kind of value becomes a JSON value in a record's map, told as data, so that the JSON is built by
// code compiled once (record.cpp): a kind with a writer of its own, a nested record by its table, a list or an
// absent-able value by its elements.
struct MapWriter {
    enum Shape { Plain, Record, List, Absentable };

    Shape shape;
    ToJsonFn toJson = nullptr; // Plain
    const Writing &(*record)() = nullptr; // Record
    const MapWriter *element = nullptr; // List, Absentable
    Elements (*elements)(const void *list) = nullptr; // List
    const void *(*present)(const void *value) = nullptr; // Absentable: the value, or null when absent
};

} // namespace detail

// --- lists: element by element, in order
template<class T> JsonFor<T> toJsonValue(const QList<T> &list)
{
    return detail::listToJson(detail::elementsOf(list), &detail::toJsonOf<T>);
}
template<class T> void appendJson(std::string &out, const QList<T> &list)
{
    detail::appendJsonList(out, detail::elementsOf(list), &detail::appendJsonOf<T>);
}
template<class T> void appendText(QString &out, const QList<T> &list)
{
    detail::appendTextList(out, detail::elementsOf(list), &detail::appendTextOf<T>);
}
template<class T> bool sameValue(const QList<T> &a, const QList<T> &b)
{
    return detail::sameLists(detail::elementsOf(a), detail::elementsOf(b), &detail::sameOf<T>);
}
template<class T> size_t valueHash(const QList<T> &list)
{
    return detail::listHash(detail::elementsOf(list), &detail::hashOf<T>);
}

// --- absent-able values: JSON null, "null", equal only to another absence
constexpr size_t absentHash = 0x9e3779b9;

template<class T> JsonFor<T> toJsonValue(const std::optional<T> &value)
{
    if (!value)
        return JsonFor<T>(nullptr); // JSON null
    return detail::toJsonOf<T>(&*value);
}
template<class T> void appendJson(std::string &out, const std::optional<T> &value)
{
    if (value)
        detail::appendJsonOf<T>(out, &*value);
    else
        detail::appendAbsentJson(out);
}
template<class T> void appendText(QString &out, const std::optional<T> &value)
{
    if (value)
        detail::appendTextOf<T>(out, &*value);
    else
        detail::appendAbsentText(out);
}
template<class T> bool sameValue(const std::optional<T> &a, const std::optional<T> &b)
{
    if (!a || !b)
        return !a && !b;
    return detail::sameOf<T>(&*a, &*b);
}
template<class T> size_t valueHash(const std::optional<T> &value)
{
    return value ? detail::hashOf<T>(&*value) : absentHash;
}

namespace detail {

// Found by argument lookup too, so that a record's source file may bring the operations of a kind of its own.
template<class V> JsonFor<V> toJsonOf(const void *value)
{
    return toJsonValue(*static_cast<const V *>(value));
}
template<class V> void appendJsonOf(std::string &out, const void *value)
{
    appendJson(out, *static_cast<const V *>(value));
}
template<class V> void appendTextOf(QString &out, const void *value)
{
    appendText(out, *static_cast<const V *>(value));
}
template<class V> bool sameOf(const void *a, const void *b)
{
    return sameValue(*static_cast<const V *>(a), *static_cast<const V *>(b));
}
template<class V> size_t hashOf(const void *value)
{
    return valueHash(*static_cast<const V *>(value));
}

// The kinds of value the common rules store, compiled once in values.cpp.
#define DROMIK_RECORD_COMMON_VALUES(X)                                                                                 \
    X(qint64)                                                                                                          \
    X(double)                                                                                                          \
    X(bool)                                                                                                            \
    X(QString)                                                                                                         \
    X(JsonNumber)                                                                                                      \
    X(IsoDateTime)                                                                                                     \
    X(Json)                                                                                                            \
    X(std::optional<qint64>)                                                                                           \
    X(std::optional<bool>)                                                                                             \
    X(std::optional<QString>)                                                                                          \
    X(std::optional<IsoDateTime>)                                                                                      \
    X(QList<qint64>)                                                                                                   \
    X(QList<QString>)                                                                                                  \
    X(QList<Json>)                                                                                                     \
    X(QList<std::optional<qint64>>)

#define DROMIK_RECORD_VALUE_OPERATIONS(prefix, V)                                                                      \
    prefix JsonFor<V> toJsonOf<V>(const void *);                                                                       \
    prefix void appendJsonOf<V>(std::string &, const void *);                                                          \
    prefix void appendTextOf<V>(QString &, const void *);                                                              \
    prefix bool sameOf<V>(const void *, const void *);                                                                 \
    prefix size_t hashOf<V>(const void *);

#define DROMIK_RECORD_EXTERN_VALUE(V) DROMIK_RECORD_VALUE_OPERATIONS(extern template, V)
DROMIK_RECORD_COMMON_VALUES(DROMIK_RECORD_EXTERN_VALUE)
#undef DROMIK_RECORD_EXTERN_VALUE

template<class V> inline constexpr bool isCommonValue = false;
#define DROMIK_RECORD_COMMON_VALUE(V) template<> inline constexpr bool isCommonValue<V> = true;
DROMIK_RECORD_COMMON_VALUES(DROMIK_RECORD_COMMON_VALUE)
#undef DROMIK_RECORD_COMMON_VALUE

template<class V> struct ShapeOf {
    static constexpr bool list = false;
    static constexpr bool absentable = false;
};
template<class T> struct ShapeOf<QList<T>> {
    static constexpr bool list = true;
    static constexpr bool absentable = false;
};
template<class T> struct ShapeOf<std::optional<T>> {
    static constexpr bool list = false;
    static constexpr bool absentable = true;
};

template<class V> Elements elementsAt(const void *list)
{
    return elementsOf(*static_cast<const V *>(list));
}

template<class V> const void *presentAt(const void *value)
{
    const V &optional = *static_cast<const V *>(value);
    return optional ? &*optional : nullptr;
}

template<class V> constexpr MapWriter mapWriterFor();
template<class V> inline constexpr MapWriter mapWriter = mapWriterFor<V>();

template<class V> constexpr MapWriter mapWriterFor()
{
    if constexpr (isCommonValue<V>)
        return {MapWriter::Plain, &toJsonOf<V>};
    else if constexpr (requires { V::mapWriting(); })
        return {MapWriter::Record, nullptr, &V::mapWriting};
    else if constexpr (ShapeOf<V>::list)
        return {MapWriter::List, nullptr, nullptr, &mapWriter<typename V::value_type>, &elementsAt<V>};
    else if constexpr (ShapeOf<V>::absentable)
        return {MapWriter::Absentable, nullptr, nullptr, &mapWriter<typename V::value_type>, nullptr, &presentAt<V>};
    else // a kind of value of the record's own, or a record with a map writer of its own: its source file builds
         // the JSON, so it needs the JSON library
        return {MapWriter::Plain, &toJsonOf<V>};
}

} // namespace detail

} // namespace dromik::record
