/*
 * Runs the per-field loops behind reading, writing, printing, comparing and hashing records. Each
 * loop walks a table's slots, skips those whose flags exclude the operation, finds the member
 * through the slot's accessor and hands its address to the operation at the same index, so slots
 * and operations must stay in step. Maps are built by writeMap and jsonOf calling each other for
 * nested records, while writeJson appends text without building a map.
 */
#include "record.h"

#include "json.h"

namespace dromik::record::detail {

namespace {

// Looks a key up in an object, trying first the slot where the record's field order expects it.
const Json *lookUp(const Json::object_t &object, size_t &hint, std::string_view key)
{
    // With keys id, extra, sigla and fields id, sigla: id matches at 0 and moves the hint to 1;
    // extra does not match there, so the scan finds sigla at 2 and sets the hint to 3.
    const auto begin = object.begin();
    if (hint < object.size() && begin[std::ptrdiff_t(hint)].first == key)
        return &begin[std::ptrdiff_t(hint++)].second;
    for (auto it = begin; it != object.end(); ++it) {
        if (it->first == key) {
            hint = size_t(it - begin) + 1;
            return &it->second;
        }
    }
    // A missing key leaves the hint alone, so the next field can still match at once. The reading
    // rule gets a null pointer here, which differs from a pointer to a JSON null.
    return nullptr;
}

const void *valueOf(const Slot &slot, const void *record)
{
    return slot.at(slot.member, record);
}

} // namespace

std::string where(std::string_view label, std::string_view key)
{
    std::string text(label);
    text += '.';
    text += key;
    return text;
}

void readFields(const Json &map, void *record, const TableView &table, const ReadFn *operation)
{
    if (!map.is_object())
        throw RecordError(std::string(table.label) + ": expected an object");
    const auto &object = map.get_ref<const Json::object_t &>();
    size_t hint = 0;
    for (size_t i = 0; i < table.count; ++i) {
        const Slot &slot = table.slots[i];
        if ((slot.flags & Read) == 0)
            continue;
        try {
            // Fields are filled in place, so a failure leaves the earlier ones already set;
            // fromMap() then never returns its half-read record.
            operation[i](lookUp(object, hint, slot.key), slot.at(slot.member, record));
        } catch (const std::exception &error) {
            // Puts the label and key on the error, such as Produto.altura, to show which field
            // failed.
            throw RecordError::at(where(table.label, slot.key), error);
        }
    }
}

namespace {

Json jsonOf(const MapWriter &writer, const void *value)
{
    switch (writer.shape) {
    case MapWriter::Plain:
        break;
    case MapWriter::Record:
        return writeMap<Json>(value, writer.record());
    case MapWriter::List: {
        const Elements list = writer.elements(value);
        Json array = Json::array();
        auto &elements = array.get_ref<Json::array_t &>();
        elements.reserve(size_t(list.count));
        for (qsizetype i = 0; i < list.count; ++i)
            elements.push_back(jsonOf(*writer.element, list.at(i)));
        return array;
    }
    case MapWriter::Absentable: {
        const void *present = writer.present(value);
        // An absent value becomes an explicit null, so its key stays in the map.
        return present != nullptr ? jsonOf(*writer.element, present) : Json(nullptr);
    }
    }
    return writer.toJson(value);
}

} // namespace

template<class J> J writeMap(const void *record, const Writing &writing)
{
    static_assert(std::is_same_v<J, Json>, "records are written as wire JSON");
    const TableView &table = writing.table;
    Json map = Json::object();
    auto &object = map.get_ref<Json::object_t &>();
    object.reserve(table.count);
    for (size_t i = 0; i < table.count; ++i) {
        const Slot &slot = table.slots[i];
        // Appending does not look for an existing key, so the write keys of one table must be
        // distinct.
        if ((slot.flags & Written) != 0)
            object.emplace_back(std::string(slot.writeKey), jsonOf(*writing.writers[i], valueOf(slot, record)));
    }
    return map;
}

// The template's body is visible only in this file, so the one form that other sources link
// against is instantiated here.
template Json writeMap<Json>(const void *record, const Writing &writing);

void writeJson(std::string &out, const void *record, const TableView &table, const AppendJsonFn *operation)
{
    out += '{';
    bool first = true;
    for (size_t i = 0; i < table.count; ++i) {
        const Slot &slot = table.slots[i];
        if ((slot.flags & Written) == 0)
            continue;
        // The index cannot decide the comma, because the first slots may be skipped.
        if (!first)
            out += ',';
        first = false;
        wire::appendQuoted(out, slot.writeKey);
        out += ':';
        operation[i](out, valueOf(slot, record));
    }
    out += '}';
}

QString toText(const void *record, const TableView &table, const AppendTextFn *operation)
{
    QString out = latin1(table.label);
    out += latin1(table.style.open);
    bool first = true;
    for (size_t i = 0; i < table.count; ++i) {
        const Slot &slot = table.slots[i];
        if ((slot.flags & Printed) == 0)
            continue;
        if (!first)
            out += latin1(table.style.separator);
        first = false;
        out += latin1(slot.printName);
        out += QLatin1StringView(": ");
        operation[i](out, valueOf(slot, record));
    }
    out += latin1(table.style.close);
    return out;
}

bool equal(const void *a, const void *b, const TableView &table, const SameFn *operation)
{
    // Also makes a record equal to itself whatever its fields' comparisons say, as with a NaN,
    // which differs from itself.
    if (a == b)
        return true;
    for (size_t i = 0; i < table.count; ++i) {
        const Slot &slot = table.slots[i];
        if ((slot.flags & Compared) != 0 && !operation[i](valueOf(slot, a), valueOf(slot, b)))
            return false;
    }
    return true;
}

size_t hash(const void *record, const TableView &table, const HashFn *operation)
{
    size_t h = 0;
    for (size_t i = 0; i < table.count; ++i) {
        const Slot &slot = table.slots[i];
        // Must use the same flag as equal(): hashing a field that is not compared could give equal
        // records different hashes.
        if ((slot.flags & Compared) != 0)
            h ^= operation[i](valueOf(slot, record));
    }
    return h;
}

DecodedText::DecodedText(std::string_view text)
    : m_value(new Json(wire::parse(text)))
{ }

DecodedText::~DecodedText()
{
    delete m_value;
}

void readListText(std::string_view text, const rule::detail::RecordList &into)
{
    // The element lives only for the duration of this call. Errors in the JSON text itself are
    // raised outside the try block and so carry no index.
    wire::forEachElement(text, [&into](const Json &element, size_t index) {
        try {
            if (!element.is_object())
                rule::fail("an object", &element);
            into.append(into.list, element);
        } catch (const std::exception &error) {
            throw RecordError::at("[" + std::to_string(index) + "]", error);
        }
    });
}

} // namespace dromik::record::detail
