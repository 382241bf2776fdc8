#include "rules.h"

#include <limits>

namespace dromik::record::rule {

namespace {

const char *kindOf(const Json *value)
{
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
    if (!value.is_number_integer())
        fail("an integer", &value);
    const JsonNumber n = number(value);
    if (n.isReal())
        throw RecordError("integer outside the 64-bit range");
    return n.integer();
}

QString text(const Json &value)
{
    if (!value.is_string())
        fail("a text", &value);
    return wire::toQString(value.get_ref<const std::string &>());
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
    if (text.size() == digitsFrom)
        return 0;
    for (qsizetype i = digitsFrom; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return 0;
    }
    bool ok = false;
    const qint64 integer = text.toLongLong(&ok, 10);
    return ok ? integer : 0;
}

} // namespace dromik::record::rule
