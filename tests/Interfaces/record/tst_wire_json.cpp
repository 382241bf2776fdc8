// The wire JSON layer: compact writer, decoding failures, numbers that keep their form, raw value forms.
#include "Interfaces/record/json.h"
#include "Interfaces/record/json_number.h"
#include "Interfaces/record/record_error.h"
#include "support/programa_de_testes.h"

#include <QTest>

using namespace dromik;
using namespace Qt::StringLiterals;

// Lets a JsonNumber be the type of a test column. The macro specialises a Qt template, so it has
// to stand at global scope and name the type in full.
Q_DECLARE_METATYPE(dromik::JsonNumber)

namespace {

// The innermost array is empty, so the number of levels equals the nesting depth: 3 gives [[[]]].
QByteArray nestedArrays(int levels)
{
    return QByteArray(levels, '[') + QByteArray(levels, ']');
}

} // namespace

class TestWireJson : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesCompactText_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("written");

        // Keys must come out in the order they were read, z before a, and not sorted.
        QTest::newRow("key order as read") << QByteArray(R"({ "z": 1, "a": 2, "m": {"y": null, "b": []} })")
                                           << QByteArray(R"({"z":1,"a":2,"m":{"y":null,"b":[]}})");
        // An exponent makes a number a real even when its value is whole, so 1e2 is written as
        // 100.0, while a plain 2 stays 2. Negative zero keeps its sign.
        QTest::newRow("integral real keeps .0")
            << QByteArray("[2.0, -0.0, 2, 1e2]") << QByteArray("[2.0,-0.0,2,100.0]");
        QTest::newRow("shortest real") << QByteArray("[0.1, 37.9, 1.5e-3]") << QByteArray("[0.1,37.9,0.0015]");
        QTest::newRow("huge and tiny reals in exponent form")
            << QByteArray("[1e300, 5e-324]") << QByteArray("[1e+300,5e-324]");
        const QByteArray escaped("[\"q\\\" b\\\\ \\b\\f\\n\\r\\t \\u0001 \\u001f\"]");
        QTest::newRow("escapes") << escaped << escaped;
        QTest::newRow("accents and slash raw")
            << QByteArray(R"(["Armaz\u00e9m / São Paulo \u007f"])") << QByteArray("[\"Armazém / São Paulo \x7f\"]");
        // The limit itself is still allowed; the refusal test starts one level deeper.
        QTest::newRow("nested to the limit") << nestedArrays(wire::maxNesting) << nestedArrays(wire::maxNesting);
    }

    void writesCompactText()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, written);
        QCOMPARE(QByteArray::fromStdString(wire::dump(wire::parse(input))), written);
    }

    void quotesTextsAsTheWriterDoes()
    {
        const QByteArray parts = "\"\\/\b\f\n\r\t\x01\x1f\x7f ção €";
        // Each cut puts another character first, from the quote at 0 to the space at 11, so the
        // quoting is tried with every special character at the start of a text.
        for (int cut = 0; cut < 12; ++cut) { // the ASCII part: every suffix stays valid UTF-8
            const std::string text = parts.mid(cut).toStdString();
            std::string quoted;
            wire::appendQuoted(quoted, text);
            QCOMPARE(quoted, wire::dump(Json(text)));
        }
    }

    void refusesWhatIsNotJson_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("truncated") << QByteArray(R"({"a":)");
        QTest::newRow("trailing garbage") << QByteArray("{} x");
        QTest::newRow("invalid UTF-8") << QByteArray("[\"\xff\"]");
        // The syntax is valid, but the value exceeds the largest double, about 1.8e308. It must be
        // refused and not become infinity.
        QTest::newRow("number beyond a double") << QByteArray("[1e400]");
        QTest::newRow("nested deeper than the limit") << nestedArrays(wire::maxNesting + 1);
        QTest::newRow("nested 20,000 deep") << nestedArrays(20000);
    }

    // Both readers: the whole document, and the elements of a list one by one.
    void refusesWhatIsNotJson()
    {
        QFETCH(QByteArray, input);
        QVERIFY_THROWS_EXCEPTION(RecordError, (void)wire::parse(input));
        // The callback does nothing, so the exception has to come from the reader itself.
        QVERIFY_THROWS_EXCEPTION(RecordError, wire::forEachElement(input.toStdString(), [](const Json &, size_t) {}));
    }

    void numbersCompareByValue_data()
    {
        QTest::addColumn<JsonNumber>("a");
        QTest::addColumn<JsonNumber>("b");
        QTest::addColumn<bool>("equal");

        QTest::newRow("2 and 2.0") << JsonNumber(qint64(2)) << JsonNumber(2.0) << true;
        QTest::newRow("0 and -0.0") << JsonNumber(qint64(0)) << JsonNumber(-0.0) << true;
        QTest::newRow("2 and 2.5") << JsonNumber(qint64(2)) << JsonNumber(2.5) << false;
        // 2^53+1 has no exact double and would round to 2^53. Comparing the two as doubles would
        // call them equal, so this row demands an exact comparison.
        QTest::newRow("2^53+1 and 2^53 as real")
            << JsonNumber(qint64(9007199254740993)) << JsonNumber(9007199254740992.0) << false;
        // The same trap at the top of the range: the largest 64-bit integer rounds up to 2^63 as a
        // double.
        QTest::newRow("int64 max and 2^63 real")
            << JsonNumber(qint64(std::numeric_limits<qint64>::max())) << JsonNumber(9223372036854775808.0) << false;
        QTest::newRow("reals") << JsonNumber(0.5) << JsonNumber(0.5) << true;
    }

    void numbersCompareByValue()
    {
        QFETCH(JsonNumber, a);
        QFETCH(JsonNumber, b);
        QFETCH(bool, equal);
        QCOMPARE(a == b, equal);
        // Integer against real and real against integer are different operand orders, so equality
        // is checked both ways.
        QCOMPARE(b == a, equal);
        if (equal)
            QCOMPARE(a.hash(), b.hash());
    }

    void rawValuesCompareAndHashByValue()
    {
        const Json a = wire::parse(QByteArray(R"({"a":[1,2.0],"b":{"c":true}})"));
        // Differs from the first value in key order and in number form, 1.0 for 1 and 2 for 2.0.
        // Neither may affect equality or the hash.
        const Json reordered = wire::parse(QByteArray(R"({"b":{"c":true},"a":[1.0,2]})"));
        const Json other = wire::parse(QByteArray(R"({"a":[1,2.5],"b":{"c":true}})"));
        QVERIFY(wire::sameValue(a, reordered));
        QCOMPARE(wire::valueHash(a), wire::valueHash(reordered));
        QVERIFY(!wire::sameValue(a, other));
        // A text never equals a number, even when both read as 1.
        QVERIFY(!wire::sameValue(wire::parse(QByteArray("\"1\"")), wire::parse(QByteArray("1"))));
    }

    void rawValuesHaveReadableForm()
    {
        QString out;
        wire::appendReadable(out, wire::parse(QByteArray(R"({"nome":"Zé","v":[1,2.0,null,false],"o":{}})")));
        QCOMPARE(out, u"{nome: Zé, v: [1, 2.0, null, false], o: {}}"_s);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestWireJson)
#include "tst_wire_json.moc"
