#pragma once

// The one case table of the record tests. A record test program derives its test class from RecordCases and
// hands it a registry of the records it reads. From a record's registry line alone the program checks that an
// object the back end may send writes back byte for byte (writesBack), and that every field reads by its rule:
// each row of that rule in the rule table (record/rule_table.h) is sent under the field's key and what the
// record then writes is compared (readsEachFieldByItsRule). Integers, texts and flags read by the record's
// defaults; a field of another rule says so.
//
// Adding a record: one registry line, with reads() only for the fields that depart from the defaults,
//
//   {u"Bloco"_s, caseOf<Bloco>(fixtureJson(u"records/bloco.json"_s), lenient)
//                    .reads("isheaparea", u"nullable integer"_s)},
//
// (reads(key, rule, writtenKey) for a field written under another key, reads(key, ownRule) for a reading of the
// record's own, writes(golden) when the object does not write back as itself), and rows in its program only for
// what no rule says: keyRow() for a reading of its own, a nested record or a key it ignores; writeBackRow() for
// further objects; bodyRow() for the exact body of a request built in code; textRow() and comparisonRow() for
// the text form and equality. A golden comparison that fails prints what differs, key by key, instead of two
// long lines.

#include "Interfaces/record/json.h"
#include "Interfaces/record/record.h"
#include "record/rule_table.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTest>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace dromik::test {

using namespace Qt::StringLiterals;

// A file of tests/data, e.g. "records/lote.json"; a missing fixture stops the program.
[[nodiscard]] QByteArray fixture(const QString &path);
[[nodiscard]] Json fixtureJson(const QString &path);

[[nodiscard]] inline std::string_view view(const QByteArray &bytes)
{
    return {bytes.constData(), size_t(bytes.size())};
}

[[nodiscard]] inline QByteArray dumped(const Json &value)
{
    return QByteArray::fromStdString(wire::dump(value));
}

// `base` with `key` holding the JSON text `sent`, or without `key` when `sent` is `absent`.
[[nodiscard]] Json withKey(Json base, const QString &key, const QString &sent);

// --- golden comparisons: empty when equal, else what differs, one line each

// Byte for byte; on a difference, key by key: a missing or extra key, a differing value at its path, another
// key order, or the first differing byte when the two hold the same JSON.
[[nodiscard]] QString goldenDiff(const QByteArray &actual, const QByteArray &expected);
// Character by character: where two texts part, with a little of each around it.
[[nodiscard]] QString textDiff(const QString &actual, const QString &expected);

#define DROMIK_COMPARE_GOLDEN(actual, expected)                                                                        \
    do {                                                                                                               \
        const QString dromikDiff_ = ::dromik::test::goldenDiff((actual), (expected));                                  \
        QVERIFY2(dromikDiff_.isEmpty(), qPrintable(dromikDiff_));                                                      \
    } while (false)

#define DROMIK_COMPARE_TEXT(actual, expected)                                                                          \
    do {                                                                                                               \
        const QString dromikDiff_ = ::dromik::test::textDiff((actual), (expected));                                    \
        QVERIFY2(dromikDiff_.isEmpty(), qPrintable(dromikDiff_));                                                      \
    } while (false)

// --- the registry

// What one record does with JSON; a record without a text form or equality leaves those empty.
struct RecordOps {
    std::function<Json(const Json &)> readWrite; // object -> record -> its map
    std::function<QString(const Json &)> jsonText; // object -> record -> its JSON text
    std::function<QString(const Json &)> text; // object -> record -> its text form
    std::function<std::pair<bool, bool>(const Json &, const Json &)> compare; // equal?, hash alike?
};

template<class R> RecordOps opsOf()
{
    RecordOps ops;
    ops.readWrite = [](const Json &json) { return R::fromMap(json).toMap(); };
    ops.jsonText = [](const Json &json) { return R::fromMap(json).toJson(); };
    if constexpr (requires(const R &r) { r.toString(); })
        ops.text = [](const Json &json) { return R::fromMap(json).toString(); };
    if constexpr (requires(const R &r) { r.hashCode(); }) {
        ops.compare = [](const Json &a, const Json &b) {
            const R first = R::fromMap(a);
            const R second = R::fromMap(b);
            return std::pair{first == second, first.hashCode() == second.hashCode()};
        };
    }
    return ops;
}

// What a record does with JSON when the test reads and writes it through `readWrite` of its own (a record read
// through another door, or one that writes only what it kept): its JSON text is what `readWrite` gives.
inline RecordOps opsFrom(std::function<Json(const Json &)> readWrite)
{
    RecordOps ops;
    ops.jsonText = [readWrite](const Json &json) { return wire::dumpText(readWrite(json)); };
    ops.readWrite = std::move(readWrite);
    return ops;
}

// The rules a record reads its plain values by, unless a field says otherwise; names of the rule table.
struct Defaults {
    const char *integer;
    const char *text;
    const char *flag = "flag";
};
inline constexpr Defaults lenient{"integer", "text"}; // reals truncated, null and missing as 0 and ""
inline constexpr Defaults plain{"plain integer", "text"}; // integers only
inline constexpr Defaults required{"required integer", "strict text"}; // nothing may be missing
inline constexpr Defaults nullable{"nullable strict integer", "nullable text"}; // missing stays absent

// A field read by a rule of its record's own, which its key rows spell out.
inline const QString ownRule = u"<own>"_s;

class RecordCase
{
public:
    RecordCase(RecordOps ops, Json valid, Defaults defaults);

    // The field read from `key` by `rule` (a rule of the table, or ownRule), and written under `writtenKey`.
    RecordCase &reads(const std::string &key, const QString &rule, const std::string &writtenKey = {});
    // What the record writes for its valid object, when that is not the object itself.
    RecordCase &writes(const QByteArray &golden);

    struct Field {
        std::string key; // read from
        std::string writtenKey;
        QString rule;
    };

    [[nodiscard]] const RecordOps &ops() const { return m_ops; }
    [[nodiscard]] const Json &valid() const { return m_valid; }
    [[nodiscard]] const QByteArray &golden() const { return m_golden; }
    // Every field the record writes for its valid object, with the rule it reads by ("" when none is known).
    [[nodiscard]] std::vector<Field> fields() const;
    // Fields declared with reads() that the record does not write.
    [[nodiscard]] std::vector<std::string> unknownFields() const;

private:
    RecordOps m_ops;
    Json m_valid;
    QByteArray m_golden;
    Defaults m_defaults;
    std::vector<Field> m_declared;
};

template<class R> RecordCase caseOf(Json valid, Defaults defaults)
{
    return RecordCase(opsOf<R>(), std::move(valid), defaults);
}

using Registry = std::map<QString, RecordCase>;

// The JSON text that reading `input` writes under `key`: `fails` when the read throws, `absent` when the key
// is not written.
[[nodiscard]] QString writtenUnder(const RecordOps &ops, const Json &input, const std::string &key);

// The checks every record test program runs over its registry, and the rows its own tables are made of.
class RecordCases : public QObject
{
    Q_OBJECT

protected:
    explicit RecordCases(Registry registry);

    [[nodiscard]] const RecordCase &record(const QString &name) const;
    [[nodiscard]] Json valid(const QString &name) const { return record(name).valid(); }

    // Further objects for writesBack: reading `input` writes `written`, and reading that again writes it too
    // unless the record reads a key it writes under another name.
    virtual void addWriteBackRows() { }
    static void writeBackRow(const char *name, const QString &record, const QByteArray &input,
                             const QByteArray &written, bool readsBack = true);

    // Key rows (columns from addKeyColumns, checked by checkKeyRow): the record's valid object with `key` as
    // sent, or `input` whole, and what the record then writes under `key` (or `writtenKey`).
    static void addKeyColumns();
    void keyRow(const char *name, const QString &record, const QString &key, const QString &sent,
                const QString &written) const;
    void keyRowWrittenAs(const char *name, const QString &record, const QString &key, const QString &sent,
                         const QString &writtenKey, const QString &written) const;
    static void inputRow(const char *name, const QString &record, const QByteArray &input, const QString &key,
                         const QString &written);
    void checkKeyRow() const;

    // Text rows: the text form of `input` read as `record`, or of a record built in code.
    static void addTextColumns();
    static void textRow(const char *name, const QString &record, const QByteArray &input, const QString &text);
    static void textRow(const char *name, const QString &built, const QString &text);
    void checkTextRow() const;

    // Comparison rows: the valid object and the same with `key` as `other`, read as the same record.
    static void addComparisonColumns();
    static void comparisonRow(const char *name, const QString &record, const QString &key, const QString &other,
                              bool equal);
    void checkComparisonRow() const;

    // Body rows: a request built in code and the exact body the REST client sends, by both writers.
    static void addBodyColumns();
    template<class R> static void bodyRow(const char *name, const R &request, const QByteArray &expected)
    {
        if constexpr (std::is_same_v<decltype(request.toJson()), Json>)
            QTest::newRow(name) << dumped(request.toJson()) << dumped(request.toJson()) << expected;
        else
            QTest::newRow(name) << request.toJson().toUtf8() << dumped(request.toMap()) << expected;
    }
    static void checkBodyRow();

private Q_SLOTS:
    void writesBack_data();
    void writesBack();
    void readsEachFieldByItsRule_data();
    void readsEachFieldByItsRule();

private:
    Registry m_registry;
};

} // namespace dromik::test
