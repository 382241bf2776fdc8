/*
 * Turns single JSON values into the C++ values that records store. A reader takes a pointer that
 * is null when the key was missing, settles the missing case, then passes the value to a shared
 * helper such as number(), text() or exactInteger(), which throws RecordError on a wrong kind. The
 * lenient readers test the kind first, so those helpers have no reason to throw. The detail
 * functions walk arrays and build records through the function pointers in RecordList, so the
 * loops are independent of the record type.
 */
#include "rules.h"

#include "json.h"
#include "utils/iso_date_time.h"

#include <limits>

namespace dromik::record::rule {

namespace {

const char *kindOf(const Json *value)
{
    // A null pointer is a missing key, while a JSON null is a value that is present; the two get
    // different words in the message.
    if (value == nullptr)
        return "nothing";
    switch (value->type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::string:
        return "a text";
    case Json::value_t::boolean:
        return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "an integer";
    case Json::value_t::number_float:
        return "a real";
    case Json::value_t::array:
        return "an array";
    case Json::value_t::object:
        return "an object";
    default:
        return "an unknown value";
    }
}

} // namespace

// A real 5.0 read by StrictInteger, for example, gives "expected an integer, got a real".
void fail(const char *expected, const Json *value)
{
    // The value itself is not quoted: records may carry personal data and this text reaches the log.
    throw RecordError(std::string("expected ") + expected + ", got " + kindOf(value));
}

void failMissing()
{
    throw RecordError("required value is missing");
}

JsonNumber number(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::number_integer:
        return JsonNumber(value.get<qint64>());
    case Json::value_t::number_unsigned: {
        // Integers beyond 64 signed bits are only representable as reals.
        const auto u = value.get<std::uint64_t>();
        // The range test must come before the cast: 9223372036854775807 stays an integer, while
        // 9223372036854775808 would not fit in qint64 and is returned as a real, possibly losing
        // low digits.
        if (u > std::uint64_t(std::numeric_limits<qint64>::max()))
            return JsonNumber(double(u));
        return JsonNumber(qint64(u));
    }
    case Json::value_t::number_float:
        return JsonNumber(value.get<double>());
    default:
        fail("a number", &value);
    }
}

qint64 truncatedInteger(const Json &value)
{
    // An unsigned value above the qint64 maximum arrives here as a real, so it meets the same
    // range check as a fraction or an exponent form.
    const JsonNumber n = number(value);
    if (!n.isReal())
        return n.integer();
    qint64 integer = 0;
    if (!truncateToInteger(n.real(), integer))
        throw RecordError("number outside the 64-bit integer range");
    return integer;
}

qint64 exactInteger(const Json &value)
{
    // True for both the signed and unsigned kinds, and false for 5.0, because the stored kind
    // decides and not the numeric value.
    if (!value.is_number_integer())
        fail("an integer", &value);
    const JsonNumber n = number(value);
    // Past the kind check, a real can only come from number() converting an unsigned value too
    // large for qint64.
    if (n.isReal())
        throw RecordError("integer outside the 64-bit range");
    return n.integer();
}

QString text(const Json &value)
{
    // Checked before get_ref, which would otherwise throw the JSON library's own exception instead
    // of a RecordError.
    if (!value.is_string())
        fail("a text", &value);
    return wire::toQString(value.get_ref<const std::string &>());
}

bool isMissing(const Json *value)
{
    return value == nullptr || value->is_null();
}

QString Text::read(const Json *value)
{
    return isMissing(value) ? QString() : text(*value);
}

std::optional<QString> NullableText::read(const Json *value)
{
    if (isMissing(value))
        return std::nullopt;
    return text(*value);
}

QString StrictText::read(const Json *value)
{
    if (isMissing(value))
        failMissing();
    return text(*value);
}

qint64 Integer::read(const Json *value)
{
    // Only a missing or null value becomes 0; a text such as "5" still fails in number().
    return isMissing(value) ? 0 : truncatedInteger(*value);
}

qint64 RequiredInteger::read(const Json *value)
{
    if (isMissing(value))
        failMissing();
    return truncatedInteger(*value);
}

qint64 StrictInteger::read(const Json *value)
{
    if (isMissing(value))
        failMissing();
    return exactInteger(*value);
}

qint64 PlainInteger::read(const Json *value)
{
    return isMissing(value) ? 0 : exactInteger(*value);
}

std::optional<qint64> NullableInteger::read(const Json *value)
{
    if (isMissing(value))
        return std::nullopt;
    return truncatedInteger(*value);
}

std::optional<qint64> NullableStrictInteger::read(const Json *value)
{
    if (isMissing(value))
        return std::nullopt;
    return exactInteger(*value);
}

JsonNumber Number::read(const Json *value)
{
    return isMissing(value) ? JsonNumber(qint64(0)) : number(*value);
}

double Real::read(const Json *value)
{
    return isMissing(value) ? 0.0 : number(*value).toReal();
}

bool Flag::read(const Json *value)
{
    if (isMissing(value))
        return false;
    // No conversion takes place: 1 and "true" both fail here, whereas OneFlag accepts the number
    // 1.
    if (!value->is_boolean())
        fail("true or false", value);
    return value->get<bool>();
}

bool OneFlag::read(const Json *value)
{
    if (value == nullptr)
        return false;
    if (value->is_boolean())
        return value->get<bool>();
    // A JSON null or a text ends here as false. The is_number() test comes first because number()
    // throws for other kinds.
    return value->is_number() && number(*value) == JsonNumber(qint64(1));
}

std::optional<IsoDateTime> Date::read(const Json *value)
{
    if (isMissing(value))
        return std::nullopt;
    return IsoDateTime::parse(text(*value));
}

std::optional<IsoDateTime> DateOrYearOne::read(const Json *value)
{
    // The year-one default replaces only a missing or null value, not a text that fails to parse.
    if (isMissing(value))
        return IsoDateTime(); // 1 January of year 1, local time
    return IsoDateTime::parse(text(*value));
}

QString TextOrEmpty::read(const Json *value)
{
    return value != nullptr && value->is_string() ? wire::toQString(value->get_ref<const std::string &>()) : QString();
}

std::optional<qint64> IntegerOrAbsent::read(const Json *value)
{
    if (value == nullptr || !value->is_number())
        return std::nullopt;
    const JsonNumber n = number(*value);
    if (!n.isReal())
        return n.integer();
    qint64 integer = 0;
    // 18446744073709551615 comes back from number() as a real, fails this conversion and reads as
    // absent.
    if (!truncateToInteger(n.real(), integer))
        return std::nullopt;
    return integer;
}

qint64 IntegerOrZero::read(const Json *value)
{
    // A result of 0 can therefore mean a real zero, a wrong kind or a number out of range.
    return IntegerOrAbsent::read(value).value_or(0);
}

std::optional<IsoDateTime> DateOrAbsent::read(const Json *value)
{
    if (value == nullptr || !value->is_string())
        return std::nullopt;
    return IsoDateTime::parse(wire::toQString(value->get_ref<const std::string &>()));
}

bool IntegerOneFlag::read(const Json *value)
{
    return IntegerOrZero::read(value) == 1;
}

QString TextOfAnyValue::read(const Json *value)
{
    QString out;
    if (!isMissing(value))
        wire::appendReadable(out, *value);
    return out;
}

qint64 IntegerOfAnyValue::read(const Json *value)
{
    if (isMissing(value))
        return 0;
    // Numbers are handled before the text path, so the number 2.7 gives 2, while the text "2.7"
    // stops at its dot and gives 0.
    if (value->is_number()) {
        const JsonNumber n = number(*value);
        if (!n.isReal())
            return n.integer();
        qint64 integer = 0;
        return truncateToInteger(n.real(), integer) ? integer : 0;
    }
    const QString text = TextOfAnyValue::read(value);
    // Only a sign and digits: no blanks, no "0x", no fraction.
    const qsizetype digitsFrom = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    // Catches both the empty text (0 == 0) and a lone sign (1 == 1).
    if (text.size() == digitsFrom)
        return 0;
    // toLongLong() by itself would accept surrounding blanks, so this loop is what rejects " 30".
    for (qsizetype i = digitsFrom; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return 0;
    }
    bool ok = false;
    const qint64 integer = text.toLongLong(&ok, 10);
    // Digits alone do not ensure a fit: "9223372036854775808" passes the loop but overflows, which
    // clears ok and gives 0.
    return ok ? integer : 0;
}

namespace detail {

QList<Json> readRawList(const Json *value, Missing ifMissing)
{
    if (isMissing(value)) {
        if (ifMissing == Missing::Fails)
            failMissing();
        return {};
    }
    if (!value->is_array())
        fail("an array", value);
    // Copies the elements, whatever their kinds, so the list does not depend on the source JSON
    // staying alive.
    return QList<Json>(value->begin(), value->end());
}

void readRecords(const Json &array, const RecordList &into)
{
    if (!array.is_array())
        fail("an array", &array);
    into.reserve(into.list, qsizetype(array.size()));
    for (size_t i = 0; i < array.size(); ++i) {
        const Json &element = array[i];
        if (!element.is_object())
            fail("an array of objects", &array);
        try {
            into.append(into.list, element);
        } catch (const std::exception &error) {
            // Any standard exception becomes a RecordError carrying the index: a message m from
            // the fourth element turns into "[3]: m". Elements already appended stay in the list,
            // which readRecordList() drops as the exception leaves it.
            throw RecordError::at("[" + std::to_string(i) + "]", error);
        }
    }
}

void readObjects(const Json *value, const RecordList &into)
{
    if (value == nullptr || !value->is_array())
        return;
    // Positions are not kept: [{}, 5, {}] yields two records, the second from index 2.
    for (const Json &element : *value) {
        if (element.is_object())
            into.append(into.list, element);
    }
}

const Json &emptyObject()
{
    // Built once and kept for the whole run, so the returned reference stays valid. It must be an
    // explicit object, since a default-constructed Json is null.
    static const Json empty = Json::object();
    return empty;
}

void requireObject(const Json &value)
{
    // A JSON null fails here too, so RecordOf deals with missing values before calling this.
    if (!value.is_object())
        fail("an object", &value);
}

} // namespace detail

} // namespace dromik::record::rule

namespace dromik::record::detail {

#define DROMIK_RECORD_INSTANTIATE_RULE(Rule) template void readInto<rule::Rule>(const Json *, void *);
// Provides the definitions that the extern template lines in rules.h promise. Both expand the same
// list, so a rule added there is declared and compiled together. The date rules need the full
// IsoDateTime type here, which rules.h only forward-declares.
DROMIK_RECORD_COMMON_RULES(DROMIK_RECORD_INSTANTIATE_RULE)
#undef DROMIK_RECORD_INSTANTIATE_RULE

} // namespace dromik::record::detail
