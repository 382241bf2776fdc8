/*
 * Finds a field in a JSON object under several candidate keys and, on request, renders it as text.
 * The key overloads convert their lists to UTF-8 strings and share one lookup, which tries exact
 * keys before ignoring case and passes over unfilled values. The text form builds on that lookup
 * and encodes byte lists as base64. A separate, stricter search hands back a pointer instead of a
 * copy and rejects only nulls.
 */
#include "json_utils.h"

#include "Interfaces/record/json.h"
#include "Interfaces/record/record_error.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace dromik {

namespace {

// Present and not null, and not a blank text or an empty list; 0, false and {} count as filled.
bool preenchido(const Json &value)
{
    if (value.is_string()) {
        const QString text = wire::toQString(value.get_ref<const std::string &>());
        return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); });
    }
    if (value.is_array())
        return !value.empty();
    if (value.is_binary())
        return !value.get_binary().empty();
    return !value.is_null();
}

// An unfilled match does not end the search: with the key "foto" and the object {"foto": "",
// "FOTO": "x"}, the exact pass skips the blank and the second pass returns "x".
std::optional<Json> lookUp(const Json &map, const std::vector<std::string> &keys)
{
    if (!map.is_object())
        return std::nullopt;
    const auto &object = map.get_ref<const Json::object_t &>();
    for (const std::string &key : keys) {
        const auto found = object.find(key);
        if (found != object.end() && preenchido(found->second))
            return found->second;
    }
    // Lowered once per call, and only when no exact key was filled.
    std::vector<QString> lowered;
    lowered.reserve(object.size());
    for (const auto &entry : object)
        lowered.push_back(wire::toQString(entry.first).toLower());
    for (const std::string &key : keys) {
        const QString wanted = wire::toQString(key).toLower();
        // The iterator moves in step with the lowered names, which were built in the object's own
        // order; both must advance together or a name would be paired with another key's value.
        auto entry = object.begin();
        for (const QString &mapKey : lowered) {
            if (mapKey == wanted && preenchido(entry->second))
                return entry->second;
            ++entry;
        }
    }
    return std::nullopt;
}

std::optional<char> byteOf(const Json &element)
{
    // Unsigned is tested first because is_number_integer is also true for unsigned numbers, and a
    // huge one read as signed could wrap. Numbers such as 300, -1 or 1.0 give nothing.
    if (element.is_number_unsigned()) {
        const auto n = element.get<std::uint64_t>();
        return n <= 255 ? std::optional(char(n)) : std::nullopt;
    }
    if (element.is_number_integer()) {
        const auto n = element.get<std::int64_t>();
        return n >= 0 && n <= 255 ? std::optional(char(n)) : std::nullopt;
    }
    return std::nullopt;
}

std::vector<std::string> utf8Keys(const QStringList &keys)
{
    std::vector<std::string> out;
    out.reserve(size_t(keys.size()));
    for (const QString &key : keys)
        out.push_back(wire::toUtf8(key));
    return out;
}

std::vector<std::string> utf8Keys(std::initializer_list<std::string_view> keys)
{
    return {keys.begin(), keys.end()};
}

QString asText(const std::optional<Json> &value)
{
    if (!value)
        return {};
    if (value->is_string())
        return wire::toQString(value->get_ref<const std::string &>());
    // The list [72, 105] becomes "SGk=". One element that is not a byte rejects the whole list, so
    // no partial data is returned.
    if (value->is_array()) {
        QByteArray bytes;
        bytes.reserve(qsizetype(value->size()));
        for (const Json &element : *value) {
            const std::optional<char> byte = byteOf(element);
            if (!byte)
                throw RecordError("expected a list of bytes (integers 0-255), got " + wire::dump(element));
            bytes.append(*byte);
        }
        return QString::fromLatin1(bytes.toBase64());
    }
    QString text;
    wire::appendReadable(text, *value);
    return text;
}

} // namespace

std::optional<Json> valorJson(const Json &map, const QStringList &keys)
{
    return lookUp(map, utf8Keys(keys));
}

std::optional<Json> valorJson(const Json &map, std::initializer_list<std::string_view> keys)
{
    return lookUp(map, utf8Keys(keys));
}

QString base64Json(const Json &map, const QStringList &keys)
{
    return asText(valorJson(map, keys));
}

QString base64Json(const Json &map, std::initializer_list<std::string_view> keys)
{
    return asText(valorJson(map, keys));
}

// The pointer leads into the map itself, so it holds only while the map lives and that entry stays
// in place. Blank texts and empty lists count as present here, unlike in valorJson.
const Json *primeiroPresente(const Json &map, std::initializer_list<std::string_view> keys)
{
    if (!map.is_object())
        return nullptr;
    const auto &object = map.get_ref<const Json::object_t &>();
    for (const std::string_view key : keys) {
        const auto found = object.find(std::string(key));
        if (found != object.end() && !found->second.is_null())
            return &found->second;
    }
    return nullptr;
}

} // namespace dromik
