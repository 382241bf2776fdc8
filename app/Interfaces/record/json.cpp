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

namespace {

// Builds each element of a top-level array as its own small document and hands it over.
class ElementReader : public nlohmann::json_sax<Json>
{
public:
    explicit ElementReader(const std::function<void(const Json &, size_t)> &use)
        : m_use(use)
    { }

    bool null() override { return place(Json(nullptr)); }
    bool boolean(bool value) override { return place(Json(value)); }
    bool number_integer(number_integer_t value) override { return place(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return place(Json(value)); }
    bool number_float(number_float_t value, const string_t &) override { return place(Json(value)); }
    bool string(string_t &value) override { return place(Json(std::move(value))); }
    bool binary(binary_t &) override { return false; } // JSON text has no binary values

    bool start_object(std::size_t) override
    {
        Json *object = open(Json::object());
        // Most records have a few dozen keys: one allocation instead of several regrowths.
        object->get_ref<Json::object_t &>().reserve(32);
        return object != nullptr;
    }
    bool key(string_t &name) override
    {
        auto &object = m_open.back()->get_ref<Json::object_t &>();
        // A repeated key keeps its first place and takes the last value, as the map type does.
        for (auto &entry : object) {
            if (entry.first == name) {
                m_slot = &entry.second;
                return true;
            }
        }
        object.emplace_back(std::move(name), nullptr);
        m_slot = &object.back().second;
        return true;
    }
    bool end_object() override { return close(); }

    bool start_array(std::size_t) override
    {
        if (!m_seenTop) {
            m_seenTop = true;
            return true;
        }
        return open(Json::array()) != nullptr;
    }
    bool end_array() override
    {
        if (m_open.empty()) // the top-level array itself
            return true;
        return close();
    }

    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &error) override
    {
        throw RecordError(std::string("invalid JSON: ") + error.what());
    }

private:
    // A scalar: either a whole element or a value inside the element being built.
    bool place(Json value)
    {
        if (!m_seenTop)
            throw RecordError("expected an array");
        if (m_open.empty()) {
            m_use(value, m_index++);
            return true;
        }
        target() = std::move(value);
        return true;
    }

    Json *open(Json container)
    {
        if (!m_seenTop)
            throw RecordError("expected an array");
        if (m_open.empty()) {
            m_element = std::move(container);
            m_open.push_back(&m_element);
        } else {
            Json &slot = target();
            slot = std::move(container);
            m_open.push_back(&slot);
        }
        return m_open.back();
    }

    bool close()
    {
        m_open.pop_back();
        if (m_open.empty()) {
            m_use(m_element, m_index++);
            m_element = Json();
        }
        return true;
    }

    // Where the next value goes inside the element being built.
    Json &target()
    {
        Json *parent = m_open.back();
        if (parent->is_array()) {
            parent->push_back(nullptr);
            return parent->back();
        }
        return *m_slot;
    }

    const std::function<void(const Json &, size_t)> &m_use;
    std::vector<Json *> m_open;
    Json m_element;
    Json *m_slot = nullptr;
    size_t m_index = 0;
    bool m_seenTop = false;
};

} // namespace

void forEachElement(std::string_view text, const std::function<void(const Json &element, size_t index)> &use)
{
    ElementReader reader(use);
    Json::sax_parse(text.begin(), text.end(), &reader);
}

std::string dump(const Json &value)
{
    // Strict UTF-8: every text we hold came from valid UTF-8 or from a QString.
    return value.dump(-1, ' ', false, Json::error_handler_t::strict);
}

void appendQuoted(std::string &out, std::string_view utf8)
{
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    size_t plain = 0; // start of the run of characters written as they are
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(utf8.data() + plain, i - plain);
        plain = i + 1;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0xf];
        }
    }
    out.append(utf8.data() + plain, utf8.size() - plain);
    out += '"';
}

void appendQuoted(std::string &out, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    appendQuoted(out, std::string_view(utf8.constData(), size_t(utf8.size())));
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
            h ^= std::hash<std::string>{}(key)*31 + valueHash(element);
        return h;
    }
    default:
        return std::hash<Json>{}(value);
    }
}

} // namespace dromik::wire
