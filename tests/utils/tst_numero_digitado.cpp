// The readers of what a clerk types into a number field: a whole quantity reads only as digits that fit the
// records, a quantity to move only above zero too, a weight only as digits with one decimal mark, above zero
// and within its field's ceiling; anything else reads as none, for the screen to refuse rather than send.
#include "support/programa_de_testes.h"
#include "utils/numero_digitado.h"

#include <QTest>

#include <optional>

using namespace dromik;
using namespace Qt::StringLiterals;

using Quantidade = std::optional<qint64>;
using Peso = std::optional<double>;

// Each test is a pair: a slot ending in _data fills a table, and Qt Test runs the slot of the same
// name once per row. An empty optional in a row stands for none, which is a different outcome from
// an optional holding 0.
class TestNumeroDigitado : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // 9223372036854775807 is 2^63 - 1, the top of qint64. The next number up must come back as
    // none, never wrapped or clamped, so these two rows pin the edge from both sides.
    void aQuantityReadsOnlyAsDigitsTheRecordsHold_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<Quantidade>("lida");
        QTest::newRow("the largest valid") << u"9223372036854775807"_s << Quantidade(9223372036854775807LL);
        QTest::newRow("one past the largest") << u"9223372036854775808"_s << Quantidade();
        QTest::newRow("a code scanned into it") << u"99999999999999999999"_s << Quantidade();
        QTest::newRow("letters") << u"12a"_s << Quantidade();
        QTest::newRow("negative") << u"-5"_s << Quantidade();
        QTest::newRow("a plus sign") << u"+5"_s << Quantidade();
        QTest::newRow("comma") << u"1,5"_s << Quantidade();
        QTest::newRow("dot") << u"1.5"_s << Quantidade();
        // Grouping is not undone: 1.234 reads neither as 1234 nor as 1, because the text alone
        // does not tell which was meant.
        QTest::newRow("thousands mark") << u"1.234"_s << Quantidade();
        QTest::newRow("blank") << u""_s << Quantidade();
        QTest::newRow("blanks only") << u"   "_s << Quantidade();
    }

    void aQuantityReadsOnlyAsDigitsTheRecordsHold()
    {
        QFETCH(QString, texto);
        QFETCH(Quantidade, lida);
        QCOMPARE(quantidadeDigitada(texto), lida);
    }

    // A count may be zero; what moves cargo may not.
    void aQuantityToMoveIsAboveZero_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<Quantidade>("contada");
        QTest::addColumn<Quantidade>("aMover");
        QTest::newRow("one") << u" 1 "_s << Quantidade(1) << Quantidade(1);
        // Zero is where the two readers part: the same text gives 0 as a count and none as a
        // quantity to move.
        QTest::newRow("zero") << u"0"_s << Quantidade(0) << Quantidade();
        QTest::newRow("zeros") << u"00"_s << Quantidade(0) << Quantidade();
        QTest::newRow("leading zeros") << u"007"_s << Quantidade(7) << Quantidade(7);
        QTest::newRow("no number") << u"1,5"_s << Quantidade() << Quantidade();
    }

    // Both readers get the same text, so a row also shows that they agree on everything but zero:
    // blanks around the digits and leading zeros pass in both.
    void aQuantityToMoveIsAboveZero()
    {
        QFETCH(QString, texto);
        QFETCH(Quantidade, contada);
        QFETCH(Quantidade, aMover);
        QCOMPARE(quantidadeDigitada(texto), contada);
        QCOMPARE(quantidadeAMover(texto), aMover);
    }

    void aWeightReadsWithOneDecimalMarkAboveZeroUpToItsCeiling_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<Peso>("lido");
        QTest::newRow("comma") << u"2,2"_s << Peso(2.2);
        QTest::newRow("dot") << u"2.2"_s << Peso(2.2);
        QTest::newRow("a unit after it") << u"2,2 t"_s << Peso();
        QTest::newRow("thousands mark and comma") << u"1.234,5"_s << Peso();
        QTest::newRow("two commas") << u"1,2,3"_s << Peso();
        QTest::newRow("letters") << u"abc"_s << Peso();
        QTest::newRow("negative") << u"-30"_s << Peso();
        // Well formed, yet refused, since the lower bound is exclusive.
        QTest::newRow("zero") << u"0,0"_s << Peso();
        QTest::newRow("a mark without digits after it") << u"5,"_s << Peso();
        QTest::newRow("an exponent") << u"1e3"_s << Peso();
        // 400 digits go past the largest double, about 1.8e308, while twenty nines still convert
        // and are refused only by the ceiling. The two rows thus reach different checks.
        QTest::newRow("too large for a number") << QString(400, u'9') << Peso();
        QTest::newRow("twenty nines") << QString(20, u'9') << Peso();
        QTest::newRow("the ceiling itself") << u"50"_s << Peso(50);
        QTest::newRow("just above the ceiling") << u"50,01"_s << Peso();
        QTest::newRow("blank") << u""_s << Peso();
    }

    void aWeightReadsWithOneDecimalMarkAboveZeroUpToItsCeiling()
    {
        QFETCH(QString, texto);
        QFETCH(Peso, lido);
        // 50 is the ceiling for every row and is itself accepted. Optionals compare with plain ==,
        // without the tolerance QCOMPARE gives bare doubles, so 2,2 must yield exactly the double
        // of the literal 2.2.
        QCOMPARE(pesoDigitado(texto, 50), lido);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestNumeroDigitado)
#include "tst_numero_digitado.moc"
