/*
 * Runs registered records through shared checks and explains what differs. A RecordCase joins a
 * record's operations with a valid input, its golden output and the rules of its fields;
 * RecordCases finds one by name. The _data functions and row helpers fill Qt Test tables, and the
 * matching check functions fetch a row, run the operations and compare the written text. For the
 * field rules, one key of the valid input is replaced at a time and the result is held against the
 * rule table. Columns must be added before rows, in the order in which the rows stream their
 * values.
 */
#include "record_cases.h"

#include <QFile>
#include <QStringList>

#include <algorithm>

namespace dromik::test {

namespace {

QString dumpedText(const Json &value)
{
    return wire::dumpText(value);
}

// Builds paths from the root sign down, so key b below $.a becomes $.a.b.
QString keyPath(const QString &path, const std::string &key)
{
    return path + u'.' + QString::fromStdString(key);
}

// Appends a line per difference between `actual` and `expected` below `path`.
void diffJson(const Json &actual, const Json &expected, const QString &path, QStringList &out)
{
    // Objects are compared in passes: missing keys, extra keys, then the values of the shared
    // keys. Last comes the order of the shared keys, so that a missing or extra key is not
    // reported a second time as a change of order.
    if (actual.is_object() && expected.is_object()) {
        std::vector<std::string> common;
        for (const auto &[key, value] : expected.items()) {
            if (!actual.contains(key))
                out << u"missing key %1, expected %2"_s.arg(keyPath(path, key), dumpedText(value));
        }
        for (const auto &[key, value] : actual.items()) {
            if (!expected.contains(key))
                out << u"extra key %1: %2"_s.arg(keyPath(path, key), dumpedText(value));
        }
        // The loop runs over the expected object, so common ends up in the expected order. That
        // makes it the reference for the order check below.
        for (const auto &[key, value] : expected.items()) {
            if (actual.contains(key)) {
                common.push_back(key);
                diffJson(actual.at(key), value, keyPath(path, key), out);
            }
        }
        std::vector<std::string> actualOrder;
        for (const auto &[key, value] : actual.items()) {
            if (std::find(common.begin(), common.end(), key) != common.end())
                actualOrder.push_back(key);
        }
        if (actualOrder != common) {
            const auto joined = [](const std::vector<std::string> &keys) {
                QStringList names;
                for (const std::string &key : keys)
                    names << QString::fromStdString(key);
                return names.join(u", "_s);
            };
            out << u"key order at %1: %2; expected %3"_s.arg(path, joined(actualOrder), joined(common));
        }
        // Leaving here keeps the whole object from being reported again by the value comparison at
        // the end.
        return;
    }
    if (actual.is_array() && expected.is_array()) {
        if (actual.size() != expected.size())
            out << u"length at %1: %2, expected %3"_s.arg(path).arg(actual.size()).arg(expected.size());
        // Only positions present on both sides are compared. Going up to the longer size would
        // read past the end of the shorter list, and the length line already covers the rest.
        for (size_t i = 0; i < std::min(actual.size(), expected.size()); ++i)
            diffJson(actual.at(i), expected.at(i), path + u'[' + QString::number(i) + u']', out);
        return;
    }
    // Dumped, values tell 2 from 2.0 apart.
    if (wire::dump(actual) != wire::dump(expected))
        out << u"value at %1: %2, expected %3"_s.arg(path, dumpedText(actual), dumpedText(expected));
}

} // namespace

// The path is relative to the test data directory fixed at compile time. A file that cannot be
// opened ends the program through qFatal, so callers never mistake it for empty content.
QByteArray fixture(const QString &path)
{
    QFile file(QStringLiteral(DROMIK_TEST_DATA "/") + path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(path));
    return file.readAll();
}

Json fixtureJson(const QString &path)
{
    return wire::parse(fixture(path));
}

// The base is taken by value, so the caller's valid input stays as it was for the next row. What
// is sent must be JSON text: a string needs its own quotes, and null sends the key with a null
// value, which is not the same as leaving the key out.
Json withKey(Json base, const QString &key, const QString &sent)
{
    if (sent == absent)
        base.erase(key.toStdString());
    else
        base[key.toStdString()] = wire::parse(sent);
    return base;
}

QString textDiff(const QString &actual, const QString &expected)
{
    if (actual == expected)
        return {};
    qsizetype at = 0;
    // Stops at the first differing character or at the end of the shorter text, so for abc and
    // abcd the position is 3.
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    constexpr qsizetype context = 40;
    const qsizetype from = std::max<qsizetype>(0, at - context);
    // Shows up to 40 characters on either side of the parting point. With a parting at 100 the
    // excerpt runs from 60 to 139, with an ellipsis on each side where text was cut. Both texts
    // start at the same position, so the two excerpts can be compared by eye.
    const auto around = [&](const QString &text) {
        return (from > 0 ? u"…"_s : QString()) + text.mid(from, at - from + context)
            + (text.size() > at + context ? u"…"_s : QString());
    };
    // The two excerpts go in with a single arg call. Inserted one after the other, a percent sign
    // and digit inside the first could be taken for the place of the second.
    return u"the texts part at character %1 (lengths %2 and %3)\n   actual: %4\n expected: %5"_s.arg(at)
        .arg(actual.size())
        .arg(expected.size())
        .arg(around(actual), around(expected));
}

QString goldenDiff(const QByteArray &actual, const QByteArray &expected)
{
    if (actual == expected)
        return {};
    Json actualJson;
    Json expectedJson;
    try {
        actualJson = wire::parse(actual);
        expectedJson = wire::parse(expected);
    } catch (const RecordError &) {
        // One side that does not parse is enough to end up here, since a structured comparison
        // needs both.
        return textDiff(QString::fromUtf8(actual), QString::fromUtf8(expected));
    }
    QStringList lines;
    diffJson(actualJson, expectedJson, u"$"_s, lines);
    // The bytes differ but the values, their number forms and the key order do not, as with an
    // escaped and a raw accent. Returning an empty text here would report a failed comparison as a
    // match.
    if (lines.isEmpty())
        return u"the same JSON in other bytes: "_s + textDiff(QString::fromUtf8(actual), QString::fromUtf8(expected));
    return u"the JSON differs from the golden one:\n  "_s + lines.join(u"\n  "_s);
}

// --- the registry

RecordCase::RecordCase(RecordOps ops, Json valid, Defaults defaults)
    : m_ops(std::move(ops))
    , m_valid(std::move(valid))
    , m_golden(dumped(m_valid))
    , m_defaults(defaults)
{ }

// Overrides the default rule for one field. An empty written key means that the field is written
// under the key it is read by. The record itself comes back, so declarations can be chained.
RecordCase &RecordCase::reads(const std::string &key, const QString &rule, const std::string &writtenKey)
{
    m_declared.push_back({key, writtenKey.empty() ? key : writtenKey, rule});
    return *this;
}

// Replaces the golden text, which is at first the dump of the valid input. Needed for a record
// that does not write back exactly what it read.
RecordCase &RecordCase::writes(const QByteArray &golden)
{
    m_golden = golden;
    return *this;
}

// The golden output decides which fields exist and in what order. A declared rule wins; otherwise
// the kind of the golden value picks the default. For {"id":1,"peso":2.0} the id gets the integer
// default, while peso gets an empty rule, because reals, nulls, lists and objects have no default.
// The field check rejects an empty rule and asks for a declaration.
std::vector<RecordCase::Field> RecordCase::fields() const
{
    std::vector<Field> fields;
    const Json golden = wire::parse(m_golden);
    for (const auto &item : golden.items()) {
        const std::string &key = item.key();
        const Json &value = item.value();
        // Declarations are matched by the written key, because the golden text holds output keys.
        const auto declared = std::find_if(m_declared.begin(), m_declared.end(),
                                           [&](const Field &field) { return field.writtenKey == key; });
        if (declared != m_declared.end()) {
            fields.push_back(*declared);
            continue;
        }
        const char *rule = "";
        if (value.is_number_integer())
            rule = m_defaults.integer;
        else if (value.is_string())
            rule = m_defaults.text;
        else if (value.is_boolean())
            rule = m_defaults.flag;
        fields.push_back({key, key, QString::fromLatin1(rule)});
    }
    return fields;
}

// fields() walks the golden keys and would silently pass over a declaration that matches none of
// them. Collecting those here lets the test report a misspelt key.
std::vector<std::string> RecordCase::unknownFields() const
{
    const Json golden = wire::parse(m_golden);
    std::vector<std::string> unknown;
    for (const Field &field : m_declared) {
        if (!golden.contains(field.writtenKey))
            unknown.push_back(field.writtenKey);
    }
    return unknown;
}

// Gives the three outcomes in the words of the rule table: the value as JSON, absent when the
// output lacks the key, or fails when a RecordError is thrown. A key written as null gives the
// text null, not absent.
QString writtenUnder(const RecordOps &ops, const Json &input, const std::string &key)
{
    try {
        const Json map = ops.readWrite(input);
        const auto value = map.find(key);
        return value == map.end() ? absent : wire::dumpText(*value);
    } catch (const RecordError &) {
        return fails;
    }
}

// --- the checks

RecordCases::RecordCases(Registry registry)
    : m_registry(std::move(registry))
{ }

// An unknown name ends the program, so callers need no check of their own. The reference points
// into the registry held by this object.
const RecordCase &RecordCases::record(const QString &name) const
{
    const auto found = m_registry.find(name);
    if (found == m_registry.end())
        qFatal("no record named %s in the registry", qPrintable(name));
    return found->second;
}

void RecordCases::writeBackRow(const char *name, const QString &record, const QByteArray &input,
                               const QByteArray &written, bool readsBack)
{
    QTest::newRow(name) << record << input << written << readsBack;
}

void RecordCases::writesBack_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<bool>("readsBack"); // reading what was written gives it again

    // Each registered record is tested with its valid input against its golden text, without the
    // second reading.
    for (const auto &[name, recordCase] : m_registry)
        QTest::newRow(qPrintable(name)) << name << dumped(recordCase.valid()) << recordCase.golden() << false;
    // Comes after the columns because the rows added by the call need them in place.
    addWriteBackRows();
}

void RecordCases::writesBack()
{
    QFETCH(QString, record);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, written);
    QFETCH(bool, readsBack);

    // QFETCH has declared a local variable named record, which hides the method; this-> reaches
    // the method again.
    const RecordOps &ops = this->record(record).ops();
    try {
        const Json once = ops.readWrite(wire::parse(input));
        DROMIK_COMPARE_GOLDEN(dumped(once), written);
        // The direct writer agrees with the map, byte for byte.
        DROMIK_COMPARE_GOLDEN(ops.jsonText(wire::parse(input)).toUtf8(), written);
        // Feeds the written map back in. That cannot hold for every record: a field read under one
        // key and written under another would not be found again. Hence the choice per row.
        if (readsBack)
            DROMIK_COMPARE_GOLDEN(dumped(ops.readWrite(once)), written);
    } catch (const RecordError &error) {
        QFAIL(error.what());
    }
}

void RecordCases::readsEachFieldByItsRule_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("writtenKey");
    QTest::addColumn<QString>("rule");

    for (const auto &[name, recordCase] : m_registry) {
        for (const RecordCase::Field &field : recordCase.fields()) {
            if (field.rule == ownRule)
                continue; // its key rows say what it reads
            QTest::addRow("%s.%s", qPrintable(name), field.key.c_str())
                << name << QString::fromStdString(field.key) << QString::fromStdString(field.writtenKey) << field.rule;
        }
        // The written key and the rule are left empty on purpose. The test rejects such a row at
        // its first check and so names the stray declaration.
        for (const std::string &unknown : recordCase.unknownFields())
            QTest::addRow("%s.%s", qPrintable(name), unknown.c_str())
                << name << QString::fromStdString(unknown) << QString() << QString();
    }
}

void RecordCases::readsEachFieldByItsRule()
{
    QFETCH(QString, record);
    QFETCH(QString, key);
    QFETCH(QString, writtenKey);
    QFETCH(QString, rule);

    QVERIFY2(!writtenKey.isEmpty(), "declared with reads(), but the record writes no such key");
    QVERIFY2(!rule.isEmpty(), "no default rule for a value of this kind: declare the field's rule with reads()");
    const QList<RuleRow> rows = rowsOf(rule);
    // Without this check a misspelt rule would give no rows, and the loop below would pass without
    // testing the field.
    QVERIFY2(!rows.isEmpty(), qPrintable(u"no rule named \"%1\" in the rule table"_s.arg(rule)));

    const RecordCase &recordCase = this->record(record);
    // Mismatches are collected and reported together, so one run shows how the field departs from
    // its rule. That helps to see which other rule it follows.
    QStringList wrong;
    for (const RuleRow &row : rows) {
        // For an id read by "integer" and the row that sends 37.9, the valid input gets id 37.9,
        // the record is read and written, and the text under the written key must be 37.
        const QString written
            = writtenUnder(recordCase.ops(), withKey(recordCase.valid(), key, row.input), writtenKey.toStdString());
        if (written != row.stored)
            wrong << u"sent %1: wrote %2, the rule stores %3"_s.arg(row.input, written, row.stored);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(u"not read by \"%1\":\n  "_s.arg(rule) + wrong.join(u"\n  "_s)));
}

void RecordCases::addKeyColumns()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("written");
}

void RecordCases::keyRow(const char *name, const QString &record, const QString &key, const QString &sent,
                         const QString &written) const
{
    keyRowWrittenAs(name, record, key, sent, key, written);
}

// The change is applied while the table is being filled, so the row carries a complete input. Only
// the key to look at in the output is stored, not the key that was changed.
void RecordCases::keyRowWrittenAs(const char *name, const QString &record, const QString &key, const QString &sent,
                                  const QString &writtenKey, const QString &written) const
{
    QTest::newRow(name) << record << dumped(withKey(valid(record), key, sent)) << writtenKey << written;
}

// Takes the whole input as bytes, for cases that replacing one key of the valid input cannot
// express.
void RecordCases::inputRow(const char *name, const QString &record, const QByteArray &input, const QString &key,
                           const QString &written)
{
    QTest::newRow(name) << record << input << key << written;
}

void RecordCases::checkKeyRow() const
{
    QFETCH(QString, record);
    QFETCH(QByteArray, input);
    QFETCH(QString, key);
    QFETCH(QString, written);
    // The input is parsed before writtenUnder is entered. Malformed JSON in a row therefore throws
    // and does not count as an expected failure.
    QCOMPARE(writtenUnder(this->record(record).ops(), wire::parse(input), key.toStdString()), written);
}

void RecordCases::addTextColumns()
{
    QTest::addColumn<QString>("record"); // empty for a record built in code
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("built");
    QTest::addColumn<QString>("text");
}

void RecordCases::textRow(const char *name, const QString &record, const QByteArray &input, const QString &text)
{
    QTest::newRow(name) << record << input << QString() << text;
}

// The text was already produced by the caller. The empty record name marks such a row for
// checkTextRow.
void RecordCases::textRow(const char *name, const QString &built, const QString &text)
{
    QTest::newRow(name) << QString() << QByteArray() << built << text;
}

void RecordCases::checkTextRow() const
{
    QFETCH(QString, record);
    QFETCH(QByteArray, input);
    QFETCH(QString, built);
    QFETCH(QString, text);
    // Returns before the registry is asked, because looking up an empty name there would end the
    // program.
    if (record.isEmpty()) {
        DROMIK_COMPARE_TEXT(built, text);
        return;
    }
    const RecordOps &ops = this->record(record).ops();
    // The text operation is optional. Calling it unchecked on a record that lacks one would fail
    // without saying why.
    QVERIFY2(ops.text, "the record has no text form");
    try {
        DROMIK_COMPARE_TEXT(ops.text(wire::parse(input)), text);
    } catch (const RecordError &error) {
        QFAIL(error.what());
    }
}

void RecordCases::addComparisonColumns()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("equal");
}

void RecordCases::comparisonRow(const char *name, const QString &record, const QString &key, const QString &other,
                                bool equal)
{
    QTest::newRow(name) << record << key << other << equal;
}

void RecordCases::checkComparisonRow() const
{
    QFETCH(QString, record);
    QFETCH(QString, key);
    QFETCH(QString, other);
    QFETCH(bool, equal);
    const RecordCase &recordCase = this->record(record);
    QVERIFY2(recordCase.ops().compare, "the record has no equality");
    try {
        // Compares the valid input with a copy in which one key is changed. The operation answers
        // two things: whether the records are equal, and whether their hashes agree.
        const auto [same, sameHash]
            = recordCase.ops().compare(recordCase.valid(), withKey(recordCase.valid(), key, other));
        QCOMPARE(same, equal);
        // Equal records must hash alike, while unequal ones may collide, so the hash counts only
        // here.
        if (equal)
            QVERIFY(sameHash);
    } catch (const RecordError &error) {
        QFAIL(error.what());
    }
}

void RecordCases::addBodyColumns()
{
    QTest::addColumn<QByteArray>("text"); // the JSON text writer's
    QTest::addColumn<QByteArray>("map"); // the map's, dumped
    QTest::addColumn<QByteArray>("expected");
}

void RecordCases::checkBodyRow()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, map);
    QFETCH(QByteArray, expected);
    // Both outputs are held against the expected text and not against each other, so a mistake
    // shared by the two writers is still caught.
    DROMIK_COMPARE_GOLDEN(text, expected);
    DROMIK_COMPARE_GOLDEN(map, expected);
}

} // namespace dromik::test
