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
//
// The work per field is done by loops compiled once (record.cpp) over a type-erased view of the table: each
// field's keys and flags, where its member lies, and the operations of its rule and kind of value, most of
// them compiled once too (rules.cpp, values.cpp). What a record's source file instantiates is small: the
// table's constant data and one accessor per kind of member.

#include "json_fwd.h"
#include "record_decl.h"
#include "record_error.h"
#include "rules.h"
#include "values.h"
#include "wire.h"

#include <QList>
#include <QString>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace dromik::record {

enum FieldFlag : unsigned {
    Read = 1,
    Written = 2,
    Printed = 4,
    Compared = 8,
    Everything = Read | Written | Printed | Compared,
};

template<class R, class Rule> struct Field {
    using Record = R;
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

template<class Fields> struct Table;

namespace detail {

// One field as the loops of record.cpp see it.
struct Slot {
    std::string_view key;
    std::string_view writeKey;
    std::string_view printName;
    unsigned flags;
    const void *member; // the field's member pointer, in its table
    void *(*at)(const void *member, const void *record); // where that member lies in a record
};

struct TableView {
    std::string_view label;
    TextStyle style;
    const Slot *slots;
    size_t count;
};

template<class R, class V> void *memberAt(const void *member, const void *record)
{
    const auto pointer = *static_cast<V R::*const *>(member);
    return const_cast<V *>(&(static_cast<const R *>(record)->*pointer));
}

template<class R, class Rule> constexpr Slot slotOf(const Field<R, Rule> &f)
{
    return {f.key, f.writeKey, f.printName, f.flags, &f.member, &memberAt<R, typename Rule::Value>};
}

template<class... Fs> constexpr std::array<Slot, sizeof...(Fs)> slotsOf(const std::tuple<Fs...> &fields)
{
    return std::apply([](const Fs &...f) { return std::array<Slot, sizeof...(Fs)>{slotOf(f)...}; }, fields);
}

// Each field's operations, in table order; only those of the operations a record defines are instantiated.
template<class Fields> struct Operations;
template<class... Fs> struct Operations<std::tuple<Fs...>> {
    static constexpr std::array<ReadFn, sizeof...(Fs)> read{&readInto<typename Fs::RuleType>...};
    static constexpr std::array<const MapWriter *, sizeof...(Fs)> writers{&mapWriter<typename Fs::Value>...};
    static constexpr std::array<AppendJsonFn, sizeof...(Fs)> appendJson{&appendJsonOf<typename Fs::Value>...};
    static constexpr std::array<AppendTextFn, sizeof...(Fs)> appendText{&appendTextOf<typename Fs::Value>...};
    static constexpr std::array<SameFn, sizeof...(Fs)> same{&sameOf<typename Fs::Value>...};
    static constexpr std::array<HashFn, sizeof...(Fs)> hash{&hashOf<typename Fs::Value>...};
};

template<class Fields> struct RecordOfFields;
template<class F, class... Fs> struct RecordOfFields<std::tuple<F, Fs...>> {
    static_assert((std::is_same_v<typename F::Record, typename Fs::Record> && ...),
                  "every field of a table belongs to one record");
    using Type = typename F::Record;
};

struct Writing {
    TableView table;
    const MapWriter *const *writers; // each field's, in table order
};

template<class Fields> constexpr Writing writingOf(const Table<Fields> &table)
{
    return {table.view(), Operations<Fields>::writers.data()};
}

// The loops over a table's fields; writeMap<Json> is declared with the record macros (record_decl.h).
void readFields(const Json &map, void *record, const TableView &table, const ReadFn *operation);
void writeJson(std::string &out, const void *record, const TableView &table, const AppendJsonFn *operation);
QString toText(const void *record, const TableView &table, const AppendTextFn *operation);
bool equal(const void *a, const void *b, const TableView &table, const SameFn *operation);
size_t hash(const void *record, const TableView &table, const HashFn *operation);

// JSON text decoded and held while a record is read from it, so that neither the JSON value nor a record
// assignment is compiled where a record is read from text.
class DecodedText
{
public:
    explicit DecodedText(std::string_view text);
    ~DecodedText();
    DecodedText(const DecodedText &) = delete;
    DecodedText &operator=(const DecodedText &) = delete;

    [[nodiscard]] const Json &value() const { return *m_value; }

private:
    Json *m_value;
};

// Reads JSON text that must hold an array of objects into `into`; one bad element fails the whole list.
void readListText(std::string_view text, const rule::detail::RecordList &into);

[[nodiscard]] inline QLatin1StringView latin1(std::string_view text)
{
    return QLatin1StringView(text.data(), qsizetype(text.size()));
}

std::string where(std::string_view label, std::string_view key);

} // namespace detail

// Built once as a constant: besides the fields it keeps each field's slot for the loops, which points into
// the table itself, so a table is never copied.
template<class Fields> struct Table {
    using Record = typename detail::RecordOfFields<Fields>::Type;

    std::string_view label;
    Fields fields;
    TextStyle style;
    std::array<detail::Slot, std::tuple_size_v<Fields>> slots;

    constexpr Table(std::string_view label, Fields fields, TextStyle style = {})
        : label(label)
        , fields(fields)
        , style(style)
        , slots(detail::slotsOf(this->fields))
    { }
    Table(const Table &) = delete;
    Table &operator=(const Table &) = delete;

    [[nodiscard]] constexpr detail::TableView view() const { return {label, style, slots.data(), slots.size()}; }
};

// Spelled out for tools whose compiler predates deduction for aggregates (clang-tidy 14).
template<class Fields> Table(std::string_view, Fields) -> Table<Fields>;
template<class Fields> Table(std::string_view, Fields, TextStyle) -> Table<Fields>;

template<class R, class Fields> R fromMap(const Json &map, const Table<Fields> &table)
{
    using Record = typename Table<Fields>::Record;
    R record{};
    detail::readFields(map, static_cast<Record *>(&record), table.view(), detail::Operations<Fields>::read.data());
    return record;
}

// A map of a record by a table of its own choosing; the caller needs the JSON library (json.h).
template<class R, class Fields, class J = Json> J toMap(const R &record, const Table<Fields> &table)
{
    using Record = typename Table<Fields>::Record;
    return detail::writeMap<J>(static_cast<const Record *>(&record), detail::writingOf(table));
}

// The JSON text of toMap(), written straight from the fields.
template<class R, class Fields> void writeJson(std::string &out, const R &record, const Table<Fields> &table)
{
    using Record = typename Table<Fields>::Record;
    detail::writeJson(out, static_cast<const Record *>(&record), table.view(),
                      detail::Operations<Fields>::appendJson.data());
}

template<class R, class Fields> QString toText(const R &record, const Table<Fields> &table)
{
    using Record = typename Table<Fields>::Record;
    return detail::toText(static_cast<const Record *>(&record), table.view(),
                          detail::Operations<Fields>::appendText.data());
}

template<class R, class Fields> bool equal(const R &a, const R &b, const Table<Fields> &table)
{
    using Record = typename Table<Fields>::Record;
    return detail::equal(static_cast<const Record *>(&a), static_cast<const Record *>(&b), table.view(),
                         detail::Operations<Fields>::same.data());
}

// Exclusive or of the compared fields' hashes: equal records hash alike, whatever the field order.
template<class R, class Fields> size_t hash(const R &record, const Table<Fields> &table)
{
    using Record = typename Table<Fields>::Record;
    return detail::hash(static_cast<const Record *>(&record), table.view(), detail::Operations<Fields>::hash.data());
}

// Reads JSON text that must hold one object.
template<class R> R fromJsonText(std::string_view text)
{
    const detail::DecodedText decoded(text);
    return R::fromMap(decoded.value());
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
    detail::readListText(text, rule::detail::recordList(list));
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
    const ::dromik::record::detail::Writing &T::mapWriting()                                                           \
    {                                                                                                                  \
        static constexpr ::dromik::record::detail::Writing writing = ::dromik::record::detail::writingOf(table);       \
        return writing;                                                                                                \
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
