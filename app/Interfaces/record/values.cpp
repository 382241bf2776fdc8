/*
 * Gives every common kind of field value the same five operations: a Json value, JSON text,
 * readable text, equality and a hash. The list functions below them know no element type: they
 * step through memory by stride and hand each address to a function pointer. Those pointers lead
 * to small wrappers, instantiated at the end, which cast the address back and pick the overload
 * for that kind. Both JSON routes must give the same bytes, so a change to one conversion usually
 * needs its twin changed too.
 */
#include "values.h"

#include "json.h"
#include "utils/iso_date_time.h"

#include <QHash>

#include <charconv>

namespace dromik::record {

// --- integers
Json toJsonValue(qint64 value)
{
    return Json(value);
}
void appendJson(std::string &out, qint64 value)
{
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room. No terminator is written, hence the append by range.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}
void appendText(QString &out, qint64 value)
{
    out += QString::number(value);
}
bool sameValue(qint64 a, qint64 b)
{
    return a == b;
}
size_t valueHash(qint64 value)
{
    return integerHash(value);
}

// --- reals
Json toJsonValue(double value)
{
    return Json(value);
}
void appendJson(std::string &out, double value)
{
    // Going through the dump keeps the ".0" of integral reals, so 2.0 is written as 2.0 and not as
    // 2.
    out += wire::dump(Json(value));
}
void appendText(QString &out, double value)
{
    out += wire::dumpText(Json(value));
}
bool sameValue(double a, double b)
{
    // NaN differs even from itself, while 0.0 equals -0.0.
    return a == b;
}
size_t valueHash(double value)
{
    return realHash(value);
}

// --- numbers kept as read
Json toJsonValue(const JsonNumber &value)
{
    // An integer stays an integer in the Json value, so 2 is not written as 2.0.
    return value.isReal() ? Json(value.real()) : Json(value.integer());
}
void appendJson(std::string &out, const JsonNumber &value)
{
    if (value.isReal())
        appendJson(out, value.real());
    else
        appendJson(out, value.integer());
}
void appendText(QString &out, const JsonNumber &value)
{
    out += wire::dumpText(toJsonValue(value));
}
bool sameValue(const JsonNumber &a, const JsonNumber &b)
{
    return a == b;
}
size_t valueHash(const JsonNumber &value)
{
    return value.hash();
}

// --- texts
Json toJsonValue(const QString &value)
{
    return Json(wire::toUtf8(value));
}
void appendJson(std::string &out, const QString &value)
{
    wire::appendQuoted(out, value);
}
void appendText(QString &out, const QString &value)
{
    out += value;
}
bool sameValue(const QString &a, const QString &b)
{
    return a == b;
}
size_t valueHash(const QString &value)
{
    return qHash(value);
}

// --- booleans
Json toJsonValue(bool value)
{
    return Json(value);
}
void appendJson(std::string &out, bool value)
{
    out += value ? "true" : "false";
}
void appendText(QString &out, bool value)
{
    out += value ? QLatin1StringView("true") : QLatin1StringView("false");
}
bool sameValue(bool a, bool b)
{
    return a == b;
}
size_t valueHash(bool value)
{
    return value ? 1231 : 1237;
}

// --- dates
Json toJsonValue(const IsoDateTime &value)
{
    return Json(wire::toUtf8(value.toIsoString()));
}
void appendJson(std::string &out, const IsoDateTime &value)
{
    wire::appendQuoted(out, value.toIsoString());
}
void appendText(QString &out, const IsoDateTime &value)
{
    out += value.toDisplayString();
}
bool sameValue(const IsoDateTime &a, const IsoDateTime &b)
{
    return a == b;
}
size_t valueHash(const IsoDateTime &value)
{
    return value.hash();
}

// --- raw JSON values
Json toJsonValue(const Json &value)
{
    return value;
}
void appendJson(std::string &out, const Json &value)
{
    out += wire::dump(value);
}
void appendText(QString &out, const Json &value)
{
    wire::appendReadable(out, value);
}
bool sameValue(const Json &a, const Json &b)
{
    return wire::sameValue(a, b);
}
size_t valueHash(const Json &value)
{
    return wire::valueHash(value);
}

namespace detail {

Json listToJson(Elements list, ToJsonFn element)
{
    Json array = Json::array();
    // Starting from an array, not a default Json, makes an empty list [] instead of null. The
    // reference reaches the underlying vector so that it can be reserved once.
    auto &elements = array.get_ref<Json::array_t &>();
    elements.reserve(size_t(list.count));
    for (qsizetype i = 0; i < list.count; ++i)
        elements.push_back(element(list.at(i)));
    return array;
}

void appendJsonList(std::string &out, Elements list, AppendJsonFn element)
{
    out += '[';
    for (qsizetype i = 0; i < list.count; ++i) {
        if (i > 0)
            out += ',';
        element(out, list.at(i));
    }
    out += ']';
}

void appendTextList(QString &out, Elements list, AppendTextFn element)
{
    out += QLatin1Char('[');
    for (qsizetype i = 0; i < list.count; ++i) {
        if (i > 0)
            out += QLatin1StringView(", ");
        element(out, list.at(i));
    }
    out += QLatin1Char(']');
}

bool sameLists(Elements a, Elements b, SameFn element)
{
    // Must come first: the loop indexes b by the count of a.
    if (a.count != b.count)
        return false;
    for (qsizetype i = 0; i < a.count; ++i) {
        if (!element(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

size_t listHash(Elements list, HashFn element)
{
    // Order counts: element hashes 1, 2 give (1 * 31 + 1) * 31 + 2 = 994, while 2, 1 give 1024. An
    // empty list hashes to 1, and overflow wraps harmlessly because size_t is unsigned.
    size_t h = 1;
    for (qsizetype i = 0; i < list.count; ++i)
        h = h * 31 + element(list.at(i));
    return h;
}

void appendAbsentJson(std::string &out)
{
    out += "null";
}

void appendAbsentText(QString &out)
{
    out += QLatin1StringView("null");
}

// The header declares these same instantiations extern, so their definitions must come from here,
// where Json and IsoDateTime are complete types.
#define DROMIK_RECORD_INSTANTIATE_VALUE(V) DROMIK_RECORD_VALUE_OPERATIONS(template, V)
DROMIK_RECORD_COMMON_VALUES(DROMIK_RECORD_INSTANTIATE_VALUE)
#undef DROMIK_RECORD_INSTANTIATE_VALUE

} // namespace detail

} // namespace dromik::record
