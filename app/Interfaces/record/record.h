#pragma once

// The generic record framework. A record is a plain struct of public fields; its source file declares a
// table of fields (key read, key written, member, reading rule, whether it is printed and compared), and
// that table drives reading, ordered writing, JSON text, the readable text form, equality and hash.
//
//   // bloco.h
//   struct Bloco {
//       qint64 id = 0;
//       QString descricao;
//       DROMIK_RECORD(Bloco)
//   };
//
//   // bloco.cpp
//   constexpr record::Table blocoTable{
//       "Bloco",
//       std::tuple{
//           field<Integer>(&Bloco::id, "id"),
//           field<Text>(&Bloco::descricao, "descricao"),
//       },
//   };
//   DROMIK_RECORD_DEFINE(Bloco, blocoTable)
//
// A record that departs from the common shape uses the finer macros (_READ, _WRITE, _IO = both, _TEXT,
// _EQUALITY) and writes only what differs itself: a request record that is only sent declares _WRITE, a
// record without a text form leaves out _TEXT, one compared by nothing leaves out _EQUALITY.

#include "json.h"
#include "record_decl.h"
#include "record_error.h"
#include "rules.h"
#include "values.h"

#include <QString>

#include <string_view>
#include <tuple>

namespace dromik::record {

enum FieldFlag : unsigned {
    Read = 1,
    Written = 2,
    Printed = 4,
    Compared = 8,
    Everything = Read | Written | Printed | Compared,
};

template<class R, class Rule> struct Field {
    using Value = typename Rule::Value;
    using RuleType = Rule;

    Value R::*member;
    std::string_view key; // read from
    std::string_view writeKey; // written under
    std::string_view printName; // name in the text form
    unsigned flags = Everything;

    [[nodiscard]] constexpr Field writtenAs(std::string_view other) const
    {
        Field f = *this;
        f.writeKey = other;
        return f;
    }
    [[nodiscard]] constexpr Field printedAs(std::string_view name) const
    {
        Field f = *this;
        f.printName = name;
        return f;
    }
    [[nodiscard]] constexpr Field without(unsigned flag) const
    {
        Field f = *this;
        f.flags &= ~flag;
        return f;
    }
    [[nodiscard]] constexpr bool has(unsigned flag) const { return (flags & flag) != 0; }
};

// field<Rule>(&Record::member, "key"): read and written under `key`, printed as `key`, compared.
template<class Rule, class R> constexpr Field<R, Rule> field(typename Rule::Value R::*member, std::string_view key)
{
    return {member, key, key, key, Everything};
}

// How the text form joins its parts: Label(key: value, key: value) by default.
struct TextStyle {
    std::string_view open = "(";
    std::string_view separator = ", ";
    std::string_view close = ")";
};

template<class Fields> struct Table {
    std::string_view label;
    Fields fields;
    TextStyle style = {};
};

// Spelled out for tools whose compiler predates deduction for aggregates (clang-tidy 14).
template<class Fields> Table(std::string_view, Fields) -> Table<Fields>;
template<class Fields> Table(std::string_view, Fields, TextStyle) -> Table<Fields>;

namespace detail {

// Looks a key up in an object, trying first the slot where the record's field order expects it.
inline const Json *lookUp(const Json::object_t &object, size_t &hint, std::string_view key)
{
    const auto begin = object.begin();
    if (hint < object.size() && begin[std::ptrdiff_t(hint)].first == key)
        return &begin[std::ptrdiff_t(hint++)].second;
    for (auto it = begin; it != object.end(); ++it) {
        if (it->first == key) {
            hint = size_t(it - begin) + 1;
            return &it->second;
        }
    }
    return nullptr;
}

inline QLatin1StringView latin1(std::string_view text)
{
    return QLatin1StringView(text.data(), qsizetype(text.size()));
}

std::string where(std::string_view label, std::string_view key);

} // namespace detail

template<class R, class Fields> R fromMap(const Json &map, const Table<Fields> &table)
{
    if (!map.is_object())
        throw RecordError(std::string(table.label) + ": expected an object");
    const auto &object = map.get_ref<const Json::object_t &>();
    R record{};
    size_t hint = 0;
    std::apply(
        [&](const auto &...fields) {
            const auto readOne = [&](const auto &f) {
                if (!f.has(Read))
                    return;
                using Rule = typename std::remove_cvref_t<decltype(f)>::RuleType;
                try {
                    record.*(f.member) = Rule::read(detail::lookUp(object, hint, f.key));
                } catch (const std::exception &error) {
                    throw RecordError::at(detail::where(table.label, f.key), error);
                }
            };
            (readOne(fields), ...);
        },
        table.fields);
    return record;
}

template<class R, class Fields> Json toMap(const R &record, const Table<Fields> &table)
{
    Json map = Json::object();
    auto &object = map.get_ref<Json::object_t &>();
    object.reserve(std::tuple_size_v<Fields>);
    std::apply(
        [&](const auto &...fields) {
            const auto writeOne = [&](const auto &f) {
                if (f.has(Written))
                    object.emplace_back(std::string(f.writeKey), toJsonValue(record.*(f.member)));
            };
            (writeOne(fields), ...);
        },
        table.fields);
    return map;
}

// The JSON text of toMap(), written straight from the fields.
template<class R, class Fields> void writeJson(std::string &out, const R &record, const Table<Fields> &table)
{
    out += '{';
    bool first = true;
    std::apply(
        [&](const auto &...fields) {
            const auto writeOne = [&](const auto &f) {
                if (!f.has(Written))
                    return;
                if (!first)
                    out += ',';
                first = false;
                wire::appendQuoted(out, f.writeKey);
                out += ':';
                appendJson(out, record.*(f.member));
            };
            (writeOne(fields), ...);
        },
        table.fields);
    out += '}';
}

template<class R, class Fields> QString toText(const R &record, const Table<Fields> &table)
{
    QString out = detail::latin1(table.label);
    out += detail::latin1(table.style.open);
    bool first = true;
    std::apply(
        [&](const auto &...fields) {
            const auto printOne = [&](const auto &f) {
                if (!f.has(Printed))
                    return;
                if (!first)
                    out += detail::latin1(table.style.separator);
                first = false;
                out += detail::latin1(f.printName);
                out += QLatin1StringView(": ");
                appendText(out, record.*(f.member));
            };
            (printOne(fields), ...);
        },
        table.fields);
    out += detail::latin1(table.style.close);
    return out;
}

template<class R, class Fields> bool equal(const R &a, const R &b, const Table<Fields> &table)
{
    if (&a == &b)
        return true;
    return std::apply(
        [&](const auto &...fields) {
            return ((!fields.has(Compared) || sameValue(a.*(fields.member), b.*(fields.member))) && ...);
        },
        table.fields);
}

// Exclusive or of the compared fields' hashes: equal records hash alike, whatever the field order.
template<class R, class Fields> size_t hash(const R &record, const Table<Fields> &table)
{
    return std::apply(
        [&](const auto &...fields) {
            return (size_t(0) ^ ... ^ (fields.has(Compared) ? valueHash(record.*(fields.member)) : size_t(0)));
        },
        table.fields);
}

// Reads JSON text that must hold one object.
template<class R> R fromJsonText(std::string_view text)
{
    const Json value = wire::parse(text);
    return R::fromMap(value);
}

// The JSON text of a list of records, as an array.
template<class R> std::string listToJsonText(const QList<R> &list)
{
    std::string out;
    out.reserve(size_t(list.size()) * 256); // a guess that saves most regrowths of long lists
    appendJson(out, list);
    return out;
}

// Reads JSON text that must hold an array of objects; one bad element fails the whole list.
template<class R> QList<R> listFromJsonText(std::string_view text)
{
    QList<R> list;
    wire::forEachElement(text, [&list](const Json &element, size_t index) {
        try {
            if (!element.is_object())
                rule::fail("an object", &element);
            list.push_back(R::fromMap(element));
        } catch (const std::exception &error) {
            throw RecordError::at("[" + std::to_string(index) + "]", error);
        }
    });
    return list;
}

} // namespace dromik::record

// --- definitions in the record's source file, from its table

#define DROMIK_RECORD_DEFINE_READ(T, table)                                                                            \
    T T::fromMap(const ::dromik::Json &map)                                                                            \
    {                                                                                                                  \
        return ::dromik::record::fromMap<T>(map, table);                                                               \
    }                                                                                                                  \
    T T::fromJson(std::string_view text)                                                                               \
    {                                                                                                                  \
        return ::dromik::record::fromJsonText<T>(text);                                                                \
    }

#define DROMIK_RECORD_DEFINE_WRITE(T, table)                                                                           \
    ::dromik::Json T::toMap() const                                                                                    \
    {                                                                                                                  \
        return ::dromik::record::toMap(*this, table);                                                                  \
    }                                                                                                                  \
    void T::writeJson(std::string &out) const                                                                          \
    {                                                                                                                  \
        ::dromik::record::writeJson(out, *this, table);                                                                \
    }                                                                                                                  \
    QString T::toJson() const                                                                                          \
    {                                                                                                                  \
        std::string out;                                                                                               \
        writeJson(out);                                                                                                \
        return ::dromik::wire::toQString(out);                                                                         \
    }

#define DROMIK_RECORD_DEFINE_IO(T, table)                                                                              \
    DROMIK_RECORD_DEFINE_READ(T, table)                                                                                \
    DROMIK_RECORD_DEFINE_WRITE(T, table)

#define DROMIK_RECORD_DEFINE_TEXT(T, table)                                                                            \
    QString T::toString() const                                                                                        \
    {                                                                                                                  \
        return ::dromik::record::toText(*this, table);                                                                 \
    }

#define DROMIK_RECORD_DEFINE_EQUALITY(T, table)                                                                        \
    bool operator==(const T &a, const T &b)                                                                            \
    {                                                                                                                  \
        return ::dromik::record::equal(a, b, table);                                                                   \
    }                                                                                                                  \
    size_t T::hashCode() const                                                                                         \
    {                                                                                                                  \
        return ::dromik::record::hash(*this, table);                                                                   \
    }

#define DROMIK_RECORD_DEFINE(T, table)                                                                                 \
    DROMIK_RECORD_DEFINE_IO(T, table)                                                                                  \
    DROMIK_RECORD_DEFINE_TEXT(T, table)                                                                                \
    DROMIK_RECORD_DEFINE_EQUALITY(T, table)
