#pragma once

// The reading rules of the wire records. Each rule names the C++ type it stores (Value) and reads one JSON
// value into it; `value` is null when the key is missing. A value that breaks the rule throws RecordError.
//
// The back end's documents use two vocabularies for the same rules; both map onto this one set:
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

#include "json.h"
#include "json_number.h"
#include "record_error.h"
#include "utils/iso_date_time.h"

#include <QList>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace dromik::record::rule {

// What a missing or null key gives for the rules whose Part decides it.
enum class Missing { Empty, Fails, Absent };

[[noreturn]] void fail(const char *expected, const Json *value);
[[noreturn]] void failMissing();

[[nodiscard]] inline bool isMissing(const Json *value)
{
    return value == nullptr || value->is_null();
}

// The integer a JSON number truncates to; throws when it is not a number or lies outside 64 bits.
[[nodiscard]] qint64 truncatedInteger(const Json &value);
// The integer of a JSON integer; throws for a real (5.0 included) and for anything else.
[[nodiscard]] qint64 exactInteger(const Json &value);
[[nodiscard]] JsonNumber number(const Json &value);
[[nodiscard]] QString text(const Json &value);

struct Text {
    using Value = QString;
    static Value read(const Json *value) { return isMissing(value) ? QString() : text(*value); }
};

struct NullableText {
    using Value = std::optional<QString>;
    static Value read(const Json *value)
    {
        if (isMissing(value))
            return std::nullopt;
        return text(*value);
    }
};

struct StrictText {
    using Value = QString;
    static Value read(const Json *value)
    {
        if (isMissing(value))
            failMissing();
        return text(*value);
    }
};

struct Integer {
    using Value = qint64;
    static Value read(const Json *value) { return isMissing(value) ? 0 : truncatedInteger(*value); }
};

struct RequiredInteger {
    using Value = qint64;
    static Value read(const Json *value)
    {
        if (isMissing(value))
            failMissing();
        return truncatedInteger(*value);
    }
};

struct StrictInteger {
    using Value = qint64;
    static Value read(const Json *value)
    {
        if (isMissing(value))
            failMissing();
        return exactInteger(*value);
    }
};

struct PlainInteger {
    using Value = qint64;
    static Value read(const Json *value) { return isMissing(value) ? 0 : exactInteger(*value); }
};

struct NullableInteger {
    using Value = std::optional<qint64>;
    static Value read(const Json *value)
    {
        if (isMissing(value))
            return std::nullopt;
        return truncatedInteger(*value);
    }
};

struct NullableStrictInteger {
    using Value = std::optional<qint64>;
    static Value read(const Json *value)
    {
        if (isMissing(value))
            return std::nullopt;
        return exactInteger(*value);
    }
};

struct Number {
    using Value = JsonNumber;
    static Value read(const Json *value) { return isMissing(value) ? JsonNumber(qint64(0)) : number(*value); }
};

struct Real {
    using Value = double;
    static Value read(const Json *value) { return isMissing(value) ? 0.0 : number(*value).toReal(); }
};

struct Flag {
    using Value = bool;
    static Value read(const Json *value)
    {
        if (isMissing(value))
            return false;
        if (!value->is_boolean())
            fail("true or false", value);
        return value->get<bool>();
    }
};

// True for true, 1 or 1.0; anything else is false.
struct OneFlag {
    using Value = bool;
    static Value read(const Json *value)
    {
        if (value == nullptr)
            return false;
        if (value->is_boolean())
            return value->get<bool>();
        return value->is_number() && number(*value) == JsonNumber(qint64(1));
    }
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

struct Date {
    using Value = std::optional<IsoDateTime>;
    static Value read(const Json *value)
    {
        if (isMissing(value))
            return std::nullopt;
        return IsoDateTime::parse(text(*value));
    }
};

struct DateOrYearOne {
    using Value = std::optional<IsoDateTime>;
    static Value read(const Json *value)
    {
        if (isMissing(value))
            return IsoDateTime(); // 1 January of year 1, local time
        return IsoDateTime::parse(text(*value));
    }
};

// A list of texts that request bodies carry and no reply brings back: it is only written, so it has no reader.
struct WrittenTexts {
    using Value = QList<QString>;
};

template<Missing IfMissing = Missing::Empty> struct RawListOf {
    static_assert(IfMissing != Missing::Absent, "a missing list is either empty or a failure");
    using Value = QList<Json>;
    static Value read(const Json *value)
    {
        if (isMissing(value)) {
            if constexpr (IfMissing == Missing::Fails)
                failMissing();
            return {};
        }
        if (!value->is_array())
            fail("an array", value);
        return Value(value->begin(), value->end());
    }
};
using RawList = RawListOf<>;

// Reads every element of a JSON array as record X; one bad element fails the whole list.
template<class X> QList<X> readRecordList(const Json &array)
{
    if (!array.is_array())
        fail("an array", &array);
    QList<X> list;
    list.reserve(qsizetype(array.size()));
    for (size_t i = 0; i < array.size(); ++i) {
        const Json &element = array[i];
        if (!element.is_object())
            fail("an array of objects", &array);
        try {
            list.push_back(X::fromMap(element));
        } catch (const std::exception &error) {
            throw RecordError::at("[" + std::to_string(i) + "]", error);
        }
    }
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
                return X::fromMap(Json::object());
        }
        if (!value->is_object())
            fail("an object", value);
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
    static Value read(const Json *value)
    {
        return value != nullptr && value->is_string() ? wire::toQString(value->get_ref<const std::string &>())
                                                      : QString();
    }
};

// A number truncated toward zero; anything else, a text of digits and the booleans included, is absent, and
// so is a number outside the 64-bit range.
struct IntegerOrAbsent {
    using Value = std::optional<qint64>;
    static Value read(const Json *value)
    {
        if (value == nullptr || !value->is_number())
            return std::nullopt;
        const JsonNumber n = number(*value);
        if (!n.isReal())
            return n.integer();
        qint64 integer = 0;
        if (!truncateToInteger(n.real(), integer))
            return std::nullopt;
        return integer;
    }
};

// As IntegerOrAbsent, 0 instead of absent.
struct IntegerOrZero {
    using Value = qint64;
    static Value read(const Json *value) { return IntegerOrAbsent::read(value).value_or(0); }
};

// A text parsed as an ISO-8601 date and time; anything else, or a text that does not parse, is absent.
struct DateOrAbsent {
    using Value = std::optional<IsoDateTime>;
    static Value read(const Json *value)
    {
        if (value == nullptr || !value->is_string())
            return std::nullopt;
        return IsoDateTime::parse(wire::toQString(value->get_ref<const std::string &>()));
    }
};

// True exactly when IntegerOrZero reads 1: so 1.7 is true, and true, "1" and 2 are false.
struct IntegerOneFlag {
    using Value = bool;
    static Value read(const Json *value) { return IntegerOrZero::read(value) == 1; }
};

// The object elements of an array, each read as X, in order; other elements are skipped, and anything but an
// array gives an empty list.
template<class X> struct ObjectsOf {
    using Value = QList<X>;
    static Value read(const Json *value)
    {
        Value list;
        if (value == nullptr || !value->is_array())
            return list;
        for (const Json &element : *value) {
            if (element.is_object())
                list.push_back(X::fromMap(element));
        }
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
