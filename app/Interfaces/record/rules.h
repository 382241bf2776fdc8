#pragma once

// The reading rules of the wire records. Each rule names the C++ type it stores (Value) and reads one JSON
// value into it; `value` is null when the key is missing. A value that breaks the rule throws RecordError.
//
// The rules, each under the other names the same rule goes by:
//   text                      Text
//   nullable / optional text  NullableText
//   strict / required text    StrictText
//   integer                   Integer                (any number, a real truncated toward zero)
//   required integer          RequiredInteger
//   strict integer,
//     required whole integer  StrictInteger          (an integer only; missing fails)
//   plain / whole integer     PlainInteger           (an integer only; missing gives 0)
//   nullable / optional int.  NullableInteger
//   nullable strict integer,
//     optional whole integer  NullableStrictInteger
//   number                    Number                 (integer or real, kept as read)
//   real, fractional number   Real
//   flag                      Flag
//   1-flag                    OneFlag                (never fails)
//   text form of any value    TextOfAnyValue         (never fails)
//   integer of any value      IntegerOfAnyValue      (never fails)
//   date                      Date
//   date or year one          DateOrYearOne
//   list of X                 ListOf<X>              (missing gives an empty list unless told otherwise)
//   required list of R        ListOf<R, Missing::Fails>
//   raw list                  RawList                (RawListOf<Missing::Fails> when missing fails)
//   record X                  RecordOf<X>            (missing gives X read from an empty map unless told)
//
// The lenient rules of the dispatch and interruption replies, which never fail: a value of the wrong kind
// reads as the neutral value.
//   text or empty             TextOrEmpty
//   integer or zero           IntegerOrZero
//   integer or absent         IntegerOrAbsent
//   date or absent            DateOrAbsent
//   integer-one flag          IntegerOneFlag
//   list of objects only      ObjectsOf<X>
//
// The rules' readers are compiled once (rules.cpp). The rules of nested records reach each element through
// the record's own fromMap, and walk the JSON in loops compiled once: a record's source file parses no JSON
// code of its own for them.

#include "json_fwd.h"
#include "json_number.h"
#include "record_error.h"

#include <QList>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace dromik {
class IsoDateTime;
}

namespace dromik::record::rule {

// What a missing or null key gives, for the rules where each record chooses it.
enum class Missing { Empty, Fails, Absent };

[[noreturn]] void fail(const char *expected, const Json *value);
[[noreturn]] void failMissing();

[[nodiscard]] bool isMissing(const Json *value);

// The integer a JSON number truncates to; throws when it is not a number or lies outside 64 bits.
[[nodiscard]] qint64 truncatedInteger(const Json &value);
// The integer of a JSON integer; throws for a real (5.0 included) and for anything else.
[[nodiscard]] qint64 exactInteger(const Json &value);
[[nodiscard]] JsonNumber number(const Json &value);
[[nodiscard]] QString text(const Json &value);

// Missing or null gives "".
struct Text {
    using Value = QString;
    static Value read(const Json *value);
};

struct NullableText {
    using Value = std::optional<QString>;
    static Value read(const Json *value);
};

struct StrictText {
    using Value = QString;
    static Value read(const Json *value);
};

// Missing or null gives 0.
struct Integer {
    using Value = qint64;
    static Value read(const Json *value);
};

struct RequiredInteger {
    using Value = qint64;
    static Value read(const Json *value);
};

struct StrictInteger {
    using Value = qint64;
    static Value read(const Json *value);
};

// Missing or null gives 0.
struct PlainInteger {
    using Value = qint64;
    static Value read(const Json *value);
};

struct NullableInteger {
    using Value = std::optional<qint64>;
    static Value read(const Json *value);
};

struct NullableStrictInteger {
    using Value = std::optional<qint64>;
    static Value read(const Json *value);
};

// Missing or null gives the integer 0.
struct Number {
    using Value = JsonNumber;
    static Value read(const Json *value);
};

struct Real {
    using Value = double;
    static Value read(const Json *value);
};

// Missing or null gives false.
struct Flag {
    using Value = bool;
    static Value read(const Json *value);
};

// True for true, 1 or 1.0; anything else is false.
struct OneFlag {
    using Value = bool;
    static Value read(const Json *value);
};

// The readable text of any value: a text unchanged; numbers, flags, objects and arrays written out; missing
// or null gives "". For replies whose shape the server does not keep to.
struct TextOfAnyValue {
    using Value = QString;
    static Value read(const Json *value);
};

// A number truncated toward zero (0 when it lies outside 64 bits); otherwise the readable text of the value
// when it holds a decimal integer with an optional sign and nothing else ("30", "-4"); anything else gives 0.
struct IntegerOfAnyValue {
    using Value = qint64;
    static Value read(const Json *value);
};

// A text parsed as an ISO-8601 date and time: missing, null and a text that does not parse give none.
struct Date {
    using Value = std::optional<IsoDateTime>;
    static Value read(const Json *value);
};

// As Date, but missing or null gives 1 January of year 1, local time.
struct DateOrYearOne {
    using Value = std::optional<IsoDateTime>;
    static Value read(const Json *value);
};

// A list of texts that request bodies carry and no reply brings back: it is only written, so it has no reader.
struct WrittenTexts {
    using Value = QList<QString>;
};

namespace detail {

[[nodiscard]] QList<Json> readRawList(const Json *value, Missing ifMissing);

// A list of records of one type, grown one element at a time by loops that know nothing of the type.
struct RecordList {
    void *list;
    void (*reserve)(void *list, qsizetype size);
    void (*append)(void *list, const Json &object); // appends the record read from the object
};

template<class X> RecordList recordList(QList<X> &list)
{
    return {
        &list,
        [](void *l, qsizetype size) { static_cast<QList<X> *>(l)->reserve(size); },
        [](void *l, const Json &object) { static_cast<QList<X> *>(l)->push_back(X::fromMap(object)); },
    };
}

// Every element of an array read into `into`; one that is not an object, or does not read, fails the list.
void readRecords(const Json &array, const RecordList &into);
// The object elements of an array read into `into`; anything else is skipped.
void readObjects(const Json *value, const RecordList &into);

// The object a missing record reads from, and the check that a present one is an object.
[[nodiscard]] const Json &emptyObject();
void requireObject(const Json &value);

} // namespace detail

template<Missing IfMissing = Missing::Empty> struct RawListOf {
    static_assert(IfMissing != Missing::Absent, "a missing list is either empty or a failure");
    using Value = QList<Json>;
    static Value read(const Json *value) { return detail::readRawList(value, IfMissing); }
};
using RawList = RawListOf<>;

// Reads every element of a JSON array as record X; one bad element fails the whole list.
template<class X> QList<X> readRecordList(const Json &array)
{
    QList<X> list;
    detail::readRecords(array, detail::recordList(list));
    return list;
}

template<class X, Missing IfMissing = Missing::Empty> struct ListOf {
    static_assert(IfMissing != Missing::Absent, "a missing list is either empty or a failure");
    using Value = QList<X>;
    static Value read(const Json *value)
    {
        if (isMissing(value)) {
            if constexpr (IfMissing == Missing::Fails)
                failMissing();
            return {};
        }
        return readRecordList<X>(*value);
    }
};

template<class X, Missing IfMissing = Missing::Empty> struct RecordOf {
    using Value = std::conditional_t<IfMissing == Missing::Absent, std::optional<X>, X>;
    static Value read(const Json *value)
    {
        if (isMissing(value)) {
            if constexpr (IfMissing == Missing::Fails)
                failMissing();
            else if constexpr (IfMissing == Missing::Absent)
                return std::nullopt;
            else
                return X::fromMap(detail::emptyObject());
        }
        detail::requireObject(*value);
        return X::fromMap(*value);
    }
};

// A field that code building a record may leave absent, but that a read always sets, by the rule it wraps.
template<class Rule> struct AlwaysRead {
    using Value = std::optional<typename Rule::Value>;
    static Value read(const Json *value) { return Rule::read(value); }
};

// --- the lenient rules: never fail

// A text as it is; anything else (numbers, flags, objects, null, missing) is "".
struct TextOrEmpty {
    using Value = QString;
    static Value read(const Json *value);
};

// A number truncated toward zero; anything else, a text of digits and the booleans included, is absent, and
// so is a number outside the 64-bit range.
struct IntegerOrAbsent {
    using Value = std::optional<qint64>;
    static Value read(const Json *value);
};

// As IntegerOrAbsent, 0 instead of absent.
struct IntegerOrZero {
    using Value = qint64;
    static Value read(const Json *value);
};

// A text parsed as an ISO-8601 date and time; anything else, or a text that does not parse, is absent.
struct DateOrAbsent {
    using Value = std::optional<IsoDateTime>;
    static Value read(const Json *value);
};

// True exactly when IntegerOrZero reads 1: so 1.7 is true, and true, "1" and 2 are false.
struct IntegerOneFlag {
    using Value = bool;
    static Value read(const Json *value);
};

// The object elements of an array, each read as X, in order; other elements are skipped, and anything but an
// array gives an empty list.
template<class X> struct ObjectsOf {
    using Value = QList<X>;
    static Value read(const Json *value)
    {
        Value list;
        detail::readObjects(value, detail::recordList(list));
        return list;
    }
};

// The same rules under the other vocabulary.
using OptionalText = NullableText;
using RequiredText = StrictText;
using OptionalInteger = NullableInteger;
using WholeInteger = PlainInteger;
using OptionalWholeInteger = NullableStrictInteger;
using RequiredWholeInteger = StrictInteger;
using FractionalNumber = Real;
template<class X> using RequiredListOf = ListOf<X, Missing::Fails>;

} // namespace dromik::record::rule

namespace dromik::record::detail {

// A rule's reader behind `void *`, for the loop over a record's fields (record.cpp).
using ReadFn = void (*)(const Json *value, void *member);

template<class Rule> void readInto(const Json *value, void *member)
{
    *static_cast<typename Rule::Value *>(member) = Rule::read(value);
}

// The common rules, compiled once in rules.cpp.
#define DROMIK_RECORD_COMMON_RULES(X)                                                                                  \
    X(Text)                                                                                                            \
    X(NullableText)                                                                                                    \
    X(StrictText)                                                                                                      \
    X(Integer)                                                                                                         \
    X(RequiredInteger)                                                                                                 \
    X(StrictInteger)                                                                                                   \
    X(PlainInteger)                                                                                                    \
    X(NullableInteger)                                                                                                 \
    X(NullableStrictInteger)                                                                                           \
    X(Number)                                                                                                          \
    X(Real)                                                                                                            \
    X(Flag)                                                                                                            \
    X(OneFlag)                                                                                                         \
    X(TextOfAnyValue)                                                                                                  \
    X(IntegerOfAnyValue)                                                                                               \
    X(Date)                                                                                                            \
    X(DateOrYearOne)                                                                                                   \
    X(RawListOf<rule::Missing::Empty>)                                                                                 \
    X(RawListOf<rule::Missing::Fails>)                                                                                 \
    X(TextOrEmpty)                                                                                                     \
    X(IntegerOrAbsent)                                                                                                 \
    X(IntegerOrZero)                                                                                                   \
    X(DateOrAbsent)                                                                                                    \
    X(IntegerOneFlag)                                                                                                  \
    X(AlwaysRead<rule::Text>)                                                                                          \
    X(AlwaysRead<rule::Integer>)                                                                                       \
    X(AlwaysRead<rule::PlainInteger>)

#define DROMIK_RECORD_EXTERN_RULE(Rule) extern template void readInto<rule::Rule>(const Json *, void *);
DROMIK_RECORD_COMMON_RULES(DROMIK_RECORD_EXTERN_RULE)
#undef DROMIK_RECORD_EXTERN_RULE

} // namespace dromik::record::detail
