#pragma once

// Helpers shared by the record test programs: fixtures, one key of a valid object changed, and what a record
// then writes under a key. Records are looked up by name so that one data table can cover several of them.

#include "Interfaces/record/record.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

#include <functional>
#include <map>
#include <string_view>
#include <utility>

namespace dromik::test {

using namespace Qt::StringLiterals;

inline const QString fails = u"FAIL"_s; // the read throws RecordError
inline const QString absent = u"<absent>"_s; // the key is not sent, or not written

inline QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(DROMIK_TEST_DATA "/records/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

inline std::string_view view(const QByteArray &bytes)
{
    return {bytes.constData(), size_t(bytes.size())};
}

inline QByteArray dumped(const Json &value)
{
    return QByteArray::fromStdString(wire::dump(value));
}

// `base` with `key` holding the JSON text `sent`, or without `key` when `sent` is `absent`.
inline Json withKey(Json base, const QString &key, const QString &sent)
{
    if (sent == absent)
        base.erase(key.toStdString());
    else
        base[key.toStdString()] = wire::parse(sent);
    return base;
}

// What one record does with JSON: read it and write it back, print it, compare two of it.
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
    ops.text = [](const Json &json) { return R::fromMap(json).toString(); };
    ops.compare = [](const Json &a, const Json &b) {
        const R first = R::fromMap(a);
        const R second = R::fromMap(b);
        return std::pair{first == second, first.hashCode() == second.hashCode()};
    };
    return ops;
}

using Registry = std::map<QString, RecordOps>;

inline const RecordOps &opsIn(const Registry &registry, const QString &name)
{
    const auto found = registry.find(name);
    if (found == registry.end())
        qFatal("no record named %s in the test table", qPrintable(name));
    return found->second;
}

// The JSON text that reading `input` writes under `key`: `fails` when the read throws, `absent` when the key
// is not written.
inline QString writtenUnder(const RecordOps &ops, const Json &input, const QString &key)
{
    try {
        const Json map = ops.readWrite(input);
        const auto value = map.find(key.toStdString());
        return value == map.end() ? absent : wire::dumpText(*value);
    } catch (const RecordError &) {
        return fails;
    }
}

// --- the two table-driven checks every record test program runs

// Columns record, input, written: reading `input` writes `written`, byte for byte, through the map and
// through the JSON text, and reading that again writes the same.
inline void addWriteBackColumns()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("written");
}

// How a test program finds a record's operations by name.
using OpsLookup = std::function<const RecordOps &(const QString &)>;

inline void checkWritesBack(const OpsLookup &lookup)
{
    QFETCH(QString, record);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, written);
    const RecordOps &ops = lookup(record);
    const Json once = ops.readWrite(wire::parse(input));
    QCOMPARE(dumped(once), written);
    QCOMPARE(ops.jsonText(wire::parse(input)).toUtf8(), written);
    QCOMPARE(dumped(ops.readWrite(once)), written);
}

// Columns record, key, sent, written: a valid object of the record with `key` as sent (or left out), and
// what the record then writes under it (or `fails`).
inline void addKeyRuleColumns()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("written");
}

inline void keyRow(const char *name, const QString &record, const QString &key, const QString &sent,
                   const QString &written)
{
    QTest::newRow(name) << record << key << sent << written;
}

inline void checkKeyRule(const OpsLookup &lookup, const std::function<Json(const QString &)> &valid)
{
    QFETCH(QString, record);
    QFETCH(QString, key);
    QFETCH(QString, sent);
    QFETCH(QString, written);
    QCOMPARE(writtenUnder(lookup(record), withKey(valid(record), key, sent), key), written);
}

} // namespace dromik::test
