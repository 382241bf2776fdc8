#include "json.h"

#include "json_number.h"
#include "record_error.h"

namespace dromik::wire {

namespace {

// Builds values from the parser's events: either the whole document, or, for a top-level array, each
// element on its own, handed over as soon as it is complete. Nesting deeper than maxNesting and every
// failure of the text (nlohmann raises a number beyond a double as out_of_range) become RecordError. The
// parser takes it as a template argument, so its calls need no virtual dispatch.
class ValueReader
{
public:
    using Use = std::function<void(const Json &, size_t)>;
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    // Without `use` the whole document is built; with it the text must hold an array.
    explicit ValueReader(const Use *use = nullptr)
        : m_use(use)
    { }

    [[nodiscard]] Json takeDocument() { return std::move(m_element); }

    bool null() { return place(nullptr); }
    bool boolean(bool value) { return place(value); }
    bool number_integer(number_integer_t value) { return place(value); }
    bool number_unsigned(number_unsigned_t value) { return place(value); }
    bool number_float(number_float_t value, const string_t &) { return place(value); }
    bool string(string_t &value) { return place(std::move(value)); }
    bool binary(binary_t &) { return false; } // JSON text has no binary values

    bool start_object(std::size_t)
    {
        Json *object = open(Json::value_t::object);
        // Most records have a few dozen keys: one allocation instead of several regrowths. Only for elements,
        // which live until they are handed over; a whole document keeps its objects at their own size.
        if (m_use)
            object->get_ref<Json::object_t &>().reserve(32);
        return true;
    }
    bool key(string_t &name)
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
    bool end_object() { return close(); }

    bool start_array(std::size_t)
    {
        if (m_use && !m_seenTop) { // the top-level array itself is never built
            m_seenTop = true;
            enter();
            return true;
        }
        open(Json::value_t::array);
        return true;
    }
    bool end_array()
    {
        if (m_use && m_open.empty()) { // the top-level array itself
            --m_depth;
            return true;
        }
        return close();
    }

    bool parse_error(std::size_t, const std::string &, const Json::exception &error)
    {
        throw RecordError(std::string("invalid JSON: ") + error.what());
    }

private:
    // A scalar: a whole document or element, or a value inside the one being built.
    template<class V> bool place(V &&value)
    {
        if (m_open.empty()) {
            if (!m_use)
                m_element = Json(std::forward<V>(value));
            else if (!m_seenTop)
                throw RecordError("expected an array");
            else
                (*m_use)(Json(std::forward<V>(value)), m_index++);
            return true;
        }
        insert(std::forward<V>(value));
        return true;
    }

    void enter()
    {
        if (++m_depth > maxNesting)
            throw RecordError("invalid JSON: nested deeper than " + std::to_string(maxNesting) + " levels");
    }

    Json *open(Json::value_t container)
    {
        if (m_use && !m_seenTop)
            throw RecordError("expected an array");
        enter();
        if (m_open.empty()) {
            m_element = Json(container);
            m_open.push_back(&m_element);
        } else {
            m_open.push_back(&insert(container));
        }
        return m_open.back();
    }

    bool close()
    {
        --m_depth;
        m_open.pop_back();
        if (m_open.empty() && m_use) {
            (*m_use)(m_element, m_index++);
            m_element = Json();
        }
        return true;
    }

    // Puts a value into the innermost open container, at the end of an array or under the last key.
    template<class V> Json &insert(V &&value)
    {
        Json *parent = m_open.back();
        if (parent->is_array())
            return parent->get_ref<Json::array_t &>().emplace_back(std::forward<V>(value));
        *m_slot = Json(std::forward<V>(value));
        return *m_slot;
    }

    const Use *m_use;
    std::vector<Json *> m_open;
    Json m_element;
    Json *m_slot = nullptr;
    size_t m_index = 0;
    int m_depth = 0;
    bool m_seenTop = false;
};

} // namespace

Json parse(std::string_view text)
{
    ValueReader reader;
    Json::sax_parse(text.begin(), text.end(), &reader);
    return reader.takeDocument();
}

Json parse(const QByteArray &text)
{
    return parse(std::string_view(text.constData(), size_t(text.size())));
}

Json parse(const QString &text)
{
    return parse(text.toUtf8());
}

void forEachElement(std::string_view text, const std::function<void(const Json &element, size_t index)> &use)
{
    ValueReader reader(&use);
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
