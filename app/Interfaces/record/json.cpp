#include "json.h"

#include "json_number.h"
#include "record_error.h"

namespace dromik::wire {

Json parse(std::string_view text)
{
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error &error) {
        throw RecordError(std::string("invalid JSON: ") + error.what());
    }
}

Json parse(const QByteArray &text)
{
    return parse(std::string_view(text.constData(), size_t(text.size())));
}

Json parse(const QString &text)
{
    return parse(text.toUtf8());
}

std::string dump(const Json &value)
{
    // Strict UTF-8: every text we hold came from valid UTF-8 or from a QString.
    return value.dump(-1, ' ', false, Json::error_handler_t::strict);
}

QString dumpText(const Json &value)
{
    return toQString(dump(value));
}

void appendReadable(QString &out, const Json &value)
{
    switch (value.type()) {
    case Json::value_t::null:
        out += QLatin1StringView("null");
        return;
    case Json::value_t::string:
        out += toQString(value.get_ref<const std::string &>());
        return;
    case Json::value_t::array: {
        out += QLatin1Char('[');
        bool first = true;
        for (const Json &element : value) {
            if (!first)
                out += QLatin1StringView(", ");
            first = false;
            appendReadable(out, element);
        }
        out += QLatin1Char(']');
        return;
    }
    case Json::value_t::object: {
        out += QLatin1Char('{');
        bool first = true;
        for (const auto &[key, element] : value.items()) {
            if (!first)
                out += QLatin1StringView(", ");
            first = false;
            out += toQString(key);
            out += QLatin1StringView(": ");
            appendReadable(out, element);
        }
        out += QLatin1Char('}');
        return;
    }
    default: // numbers and booleans print as in JSON text
        out += toQString(dump(value));
        return;
    }
}

namespace {

JsonNumber numberOf(const Json &value)
{
    if (value.is_number_float())
        return JsonNumber(value.get<double>());
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u > std::uint64_t(std::numeric_limits<qint64>::max()))
            return JsonNumber(double(u));
        return JsonNumber(qint64(u));
    }
    return JsonNumber(value.get<qint64>());
}

} // namespace

bool sameValue(const Json &a, const Json &b)
{
    if (a.is_number() && b.is_number())
        return numberOf(a) == numberOf(b);
    if (a.type() != b.type())
        return false;
    switch (a.type()) {
    case Json::value_t::array: {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (!sameValue(a[i], b[i]))
                return false;
        }
        return true;
    }
    case Json::value_t::object: {
        if (a.size() != b.size())
            return false;
        for (const auto &[key, element] : a.items()) {
            const auto other = b.find(key);
            if (other == b.end() || !sameValue(element, *other))
                return false;
        }
        return true;
    }
    default:
        return a == b;
    }
}

size_t valueHash(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return numberOf(value).hash();
    case Json::value_t::array: {
        size_t h = 1;
        for (const Json &element : value)
            h = h * 31 + valueHash(element);
        return h;
    }
    case Json::value_t::object: {
        // Key order does not take part in equality, so it must not take part in the hash either.
        size_t h = 7;
        for (const auto &[key, element] : value.items())
            h ^= std::hash<std::string>{}(key) * 31 + valueHash(element);
        return h;
    }
    default:
        return std::hash<Json>{}(value);
    }
}

} // namespace dromik::wire
