// Lenient JSON lookups: which value counts as filled, which key wins, and photo bytes as base64 text.
#include "Interfaces/record/json.h"
#include "Interfaces/record/record_error.h"
#include "support/programa_de_testes.h"
#include "utils/json_utils.h"

#include <QTest>

using namespace dromik;
using namespace Qt::StringLiterals;

namespace {

const QString nothing = u"<nothing>"_s;

QString found(const std::optional<Json> &value)
{
    return value ? wire::dumpText(*value) : nothing;
}

} // namespace

class TestJsonUtils : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsTheFirstFilledValue_data()
    {
        QTest::addColumn<QString>("map");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("value");

        const QStringList a{u"a"_s};
        QTest::newRow("blank exact key, capitalised second key")
            << uR"({"foto1": "  ", "FOTO1B64": "abc"})"_s << QStringList{u"foto1"_s, u"foto1B64"_s} << uR"("abc")"_s;
        QTest::newRow("0 is filled") << uR"({"a": 0})"_s << a << u"0"_s;
        QTest::newRow("false is filled") << uR"({"a": false})"_s << a << u"false"_s;
        QTest::newRow("empty object is filled") << uR"({"a": {}})"_s << a << u"{}"_s;
        QTest::newRow("empty list is not") << uR"({"a": []})"_s << a << nothing;
        QTest::newRow("null is not") << uR"({"a": null})"_s << a << nothing;
        QTest::newRow("tab, line break, no-break space are blank") << uR"({"a": "\t\n\u00a0"})"_s << a << nothing;
        QTest::newRow("text returned untrimmed") << uR"({"a": " x "})"_s << a << uR"(" x ")"_s;
        QTest::newRow("list returned whole") << uR"({"a": [1, [2]]})"_s << a << u"[1,[2]]"_s;
        QTest::newRow("absent") << uR"({"b": 1})"_s << a << nothing;
        QTest::newRow("exact match first") << uR"({"A": "x", "a": "y"})"_s << a << uR"("y")"_s;
        QTest::newRow("candidate order over map order")
            << uR"({"A": "x", "B": "y"})"_s << QStringList{u"b"_s, u"a"_s} << uR"("y")"_s;
        QTest::newRow("an exact later key beats a case-blind earlier one")
            << uR"({"FOTO1": "x", "foto2": "y"})"_s << QStringList{u"foto1"_s, u"foto2"_s} << uR"("y")"_s;
        QTest::newRow("earlier map entry wins for one key")
            << uR"({"FOTO": "x", "Foto": "y"})"_s << QStringList{u"foto"_s} << uR"("x")"_s;
        QTest::newRow("case-blind skips a blank entry")
            << uR"({"FOTO": "", "Foto": "y"})"_s << QStringList{u"foto"_s} << uR"("y")"_s;
        QTest::newRow("accented keys fold case") << uR"({"FOTOÇÃO": 1})"_s << QStringList{u"fotoção"_s} << u"1"_s;
        QTest::newRow("no keys") << uR"({"a": 1})"_s << QStringList{} << nothing;
        QTest::newRow("not an object") << uR"([{"a": 1}])"_s << a << nothing;
        QTest::newRow("null map") << u"null"_s << a << nothing;
    }

    void findsTheFirstFilledValue()
    {
        QFETCH(QString, map);
        QFETCH(QStringList, keys);
        QFETCH(QString, value);
        QCOMPARE(found(valorJson(wire::parse(map), keys)), value);
    }

    void takesKeysAsLiterals()
    {
        const Json map = wire::parse(uR"({"foto1": " ", "FOTO1B64": [97, 98, 99]})"_s);
        QCOMPARE(found(valorJson(map, {"foto1", "foto1B64"})), u"[97,98,99]"_s);
        QCOMPARE(base64Json(map, {"foto1", "foto1B64"}), u"YWJj"_s);
    }

    void givesText_data()
    {
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("text");

        QTest::newRow("absent") << uR"({"b": [1]})"_s << u""_s;
        QTest::newRow("bytes a, b, c") << uR"({"a": [97, 98, 99]})"_s << u"YWJj"_s;
        QTest::newRow("bytes 0 and 255, padded") << uR"({"a": [0, 255]})"_s << u"AP8="_s;
        QTest::newRow("empty list is nothing") << uR"({"a": []})"_s << u""_s;
        QTest::newRow("number") << uR"({"a": 12})"_s << u"12"_s;
        QTest::newRow("real") << uR"({"a": 1.5})"_s << u"1.5"_s;
        QTest::newRow("boolean") << uR"({"a": true})"_s << u"true"_s;
        QTest::newRow("text unchanged") << uR"({"a": " data:image/png;base64,AAEC"})"_s
                                        << u" data:image/png;base64,AAEC"_s;
    }

    void givesText()
    {
        QFETCH(QString, map);
        QFETCH(QString, text);
        QCOMPARE(base64Json(wire::parse(map), {u"a"_s}), text);
    }

    void refusesListsThatAreNotBytes_data()
    {
        QTest::addColumn<QString>("map");

        QTest::newRow("256") << uR"({"a": [97, 256]})"_s;
        QTest::newRow("negative") << uR"({"a": [-1]})"_s;
        QTest::newRow("text") << uR"({"a": ["a"]})"_s;
        QTest::newRow("real") << uR"({"a": [97.0]})"_s;
        QTest::newRow("null") << uR"({"a": [null]})"_s;
        QTest::newRow("huge") << uR"({"a": [18446744073709551615]})"_s;
    }

    void refusesListsThatAreNotBytes()
    {
        QFETCH(QString, map);
        QVERIFY_THROWS_EXCEPTION(RecordError, (void)base64Json(wire::parse(map), {u"a"_s}));
    }
};

DROMIK_TEST_MAIN(TestJsonUtils)
#include "tst_json_utils.moc"
