// The record framework on a small fixture record that uses what the cargo records of today do not:
// a number kept as read, an absent-able nested record, lists, a raw list, a date, a key written under another name,
// and fields left out of the text form or of equality. And what the record tests print when a golden
// comparison fails.
#include "Interfaces/modal_model.h"
#include "Interfaces/record/json.h"
#include "Interfaces/record/record.h"
#include "record_cases.h"
#include "support/programa_de_testes.h"
#include "utils/iso_date_time.h"

#include <QSet>
#include <QTest>

using namespace dromik;
using namespace Qt::StringLiterals;

namespace {

// The optional members can hold "no value", which the writers turn into null. The table below ties
// each member to a rule, and the macro inside the struct goes with DROMIK_RECORD_DEFINE further
// down.
struct Amostra {
    JsonNumber peso;
    std::optional<ModalModel> modal;
    QList<ModalModel> modais;
    QList<Json> extras;
    std::optional<IsoDateTime> quando;
    QString nome; // read as "nomeLido", written as "nome"
    QString interno; // neither printed nor compared
    bool ativo = false;

    DROMIK_RECORD(Amostra)
};

using namespace record::rule;
using record::field;

// The order of the entries is the order of the written keys, whatever order the input had.
// writtenAs changes only the JSON key: the text form still says nomeLido. A field without Printed
// and Compared is still read and still written to JSON, so interno appears in the expected output
// of the writers but not in toString, and two records that differ only there are equal.
constexpr record::Table amostraTable{
    "Amostra",
    std::tuple{
        field<Number>(&Amostra::peso, "peso"),
        field<RecordOf<ModalModel, Missing::Absent>>(&Amostra::modal, "modal"),
        field<ListOf<ModalModel>>(&Amostra::modais, "modais"),
        field<RawList>(&Amostra::extras, "extras"),
        field<Date>(&Amostra::quando, "quando"),
        field<Text>(&Amostra::nome, "nomeLido").writtenAs("nome"),
        field<Text>(&Amostra::interno, "interno").without(record::Printed | record::Compared),
        field<OneFlag>(&Amostra::ativo, "ativo"),
    },
};

// Takes the table by name, so it has to come after the table's definition.
DROMIK_RECORD_DEFINE(Amostra, amostraTable)

} // namespace

class TestRecordFramework : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Both writers, the map and the text, from the same fields: every kind of value present, then every
    // absent-able one absent.
    void writesEveryKindOfValue_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expected");

        // Several conversions meet in this row. 1.0 becomes true for ativo, peso keeps its 2.0,
        // nomeLido comes out as nome, and 07:08:09 at +01:00 is written as 06:08:09.000Z. The line
        // breaks inside the input are plain JSON whitespace; the expected text has none, because
        // the writers are compact.
        QTest::newRow("every kind present")
            << QByteArray(R"({"ativo":1.0,"nomeLido":"Zé","peso":2.0,"modal":{"id":1,"descricao":"MARITIMO"},
                "modais":[{"id":2,"descricao":"FERROVIARIO"}],"extras":[1,"a",{"b":null}],
                "quando":"2024-03-05T07:08:09+01:00","interno":"x"})")
            << QByteArray(R"({"peso":2.0,"modal":{"id":1,"descricao":"MARITIMO"},)"
                          R"("modais":[{"id":2,"descricao":"FERROVIARIO"}],"extras":[1,"a",{"b":null}],)"
                          R"("quando":"2024-03-05T06:08:09.000Z","nome":"Zé","interno":"x","ativo":true})");
        // Covers the ways a value can be lacking: modal is sent as null, quando holds a text that
        // is no date, and peso, extras, nome, interno and ativo are not sent. The optional fields
        // are written as null, the others as 0, [], "" or false; no key is left out.
        QTest::newRow("absent and empty")
            << QByteArray(R"({"modal":null,"modais":[],"quando":"ontem"})")
            << QByteArray(R"({"peso":0,"modal":null,"modais":[],"extras":[],"quando":null,"nome":"","interno":"",)"
                          R"("ativo":false})");
    }

    void writesEveryKindOfValue()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);
        // One record feeds both writers, so if only one of the two comparisons below fails, the
        // fault lies in that writer and not in the reading.
        const Amostra a = Amostra::fromJson(test::view(input));
        QCOMPARE(QByteArray::fromStdString(wire::dump(a.toMap())), expected);
        QCOMPARE(a.toJson().toUtf8(), expected);
    }

    void printsNestedValues()
    {
        const Amostra a = Amostra::fromJson(
            R"({"peso":0.5,"modais":[{"id":2,"descricao":"F"},{"id":3,"descricao":"M"}],"extras":[{"k":[1,null]}],"interno":"x"})");
        // The text form differs from the JSON in several ways. Nested records print their type
        // name without parentheses, texts have no quotes, an empty text leaves nothing after its
        // colon, and an absent value prints as null. interno was sent as "x" and must not show.
        QCOMPARE(a.toString(),
                 u"Amostra(peso: 0.5, modal: null, "
                 "modais: [ModalModel id: 2, descricao: F, ModalModel id: 3, descricao: M], "
                 "extras: [{k: [1, null]}], quando: null, nomeLido: , ativo: false)"_s);
    }

    void comparesAndHashesByValue_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<bool>("equal");

        // peso keeps the form it was read in, so these two records write different JSON and yet
        // must be equal and hash alike.
        QTest::newRow("2 and 2.0 in a number field")
            << QByteArray(R"({"peso":2})") << QByteArray(R"({"peso":2.0})") << true;
        QTest::newRow("2 and 2.5") << QByteArray(R"({"peso":2})") << QByteArray(R"({"peso":2.5})") << false;
        QTest::newRow("field outside equality")
            << QByteArray(R"({"interno":"a"})") << QByteArray(R"({"interno":"b"})") << true;
        QTest::newRow("nested record differs") << QByteArray(R"({"modal":{"id":1,"descricao":"A"}})")
                                               << QByteArray(R"({"modal":{"id":1,"descricao":"a"}})") << false;
        QTest::newRow("list order counts")
            << QByteArray(R"({"modais":[{"id":1,"descricao":"A"},{"id":2,"descricao":"B"}]})")
            << QByteArray(R"({"modais":[{"id":2,"descricao":"B"},{"id":1,"descricao":"A"}]})") << false;
        QTest::newRow("raw numbers by value")
            << QByteArray(R"({"extras":[1,{"x":2}]})") << QByteArray(R"({"extras":[1.0,{"x":2.0}]})") << true;
        // 07:00 at +01:00 is 06:00 in UTC, so equality has to go by the instant and not by the
        // text that was sent.
        QTest::newRow("same instant, other zone") << QByteArray(R"({"quando":"2024-03-05T07:00:00+01:00"})")
                                                  << QByteArray(R"({"quando":"2024-03-05T06:00:00Z"})") << true;
        // The date rule stores no value for a missing key and for an unreadable text alike, so
        // nothing is left to tell the two records apart.
        QTest::newRow("no date and unparsable date")
            << QByteArray(R"({})") << QByteArray(R"({"quando":"ontem"})") << true;
        QTest::newRow("no date and a date") << QByteArray(R"({})") << QByteArray(R"({"quando":"2024-03-05"})") << false;
    }

    void comparesAndHashesByValue()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(bool, equal);
        const Amostra first = Amostra::fromJson(a.toStdString());
        const Amostra second = Amostra::fromJson(b.toStdString());
        QCOMPARE(first == second, equal);
        // Hashes are checked only for equal records, as unequal ones may share a hash. The set
        // then uses hash and equality together: its size is 1 only if the second record is
        // recognised as a duplicate of the first.
        if (equal) {
            QCOMPARE(first.hashCode(), second.hashCode());
            QCOMPARE(QSet<Amostra>({first, second}).size(), 1);
        }
    }

    // The message is built from the outside in: outer record and key, the zero-based position in
    // the list, then the inner record and key. The first element is valid, so [1] also shows that
    // positions are counted and not fixed.
    void nestedFailureNamesThePath()
    {
        try {
            (void)Amostra::fromJson(R"({"modais":[{"id":1,"descricao":"A"},{"id":2}]})");
            QFAIL("a modal without description must not read");
        } catch (const RecordError &error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     u"Amostra.modais: [1]: ModalModel.descricao: required value is missing"_s);
        }
    }

    // A failing golden comparison names each difference by its path, one line each.
    void goldenDiffNamesEachDifference_data()
    {
        // The lines column lists the differences that must be reported; an empty list means that
        // goldenDiff must return an empty text.
        QTest::addColumn<QByteArray>("actual");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("equal") << QByteArray(R"({"a":1})") << QByteArray(R"({"a":1})") << QStringList();
        QTest::newRow("a missing key") << QByteArray(R"({"a":1})") << QByteArray(R"({"a":1,"b":"x"})")
                                       << QStringList{u"missing key $.b, expected \"x\""_s};
        QTest::newRow("an extra key") << QByteArray(R"({"a":1,"c":[]})") << QByteArray(R"({"a":1})")
                                      << QStringList{u"extra key $.c: []"_s};
        // The numbers are equal by value, but a golden file fixes the written form, so 2 in place
        // of 2.0 counts as a difference.
        QTest::newRow("2 for 2.0 deep down")
            << QByteArray(R"({"a":{"b":[1,2]}})") << QByteArray(R"({"a":{"b":[1,2.0]}})")
            << QStringList{u"value at $.a.b[1]: 2, expected 2.0"_s};
        // Key order is judged on the shared keys only. Here c is extra and d is missing, which
        // leaves b, a against a, b. Each of the three findings gets its own line.
        QTest::newRow("another key order")
            << QByteArray(R"({"b":1,"a":2,"c":3})") << QByteArray(R"({"a":2,"b":1,"d":4})")
            << QStringList{u"missing key $.d, expected 4"_s, u"extra key $.c: 3"_s,
                           u"key order at $: b, a; expected a, b"_s};
        // The surplus element is not described; the length line stands for it, and the shared
        // first element is equal.
        QTest::newRow("a shorter list") << QByteArray(R"({"l":[1,{"x":null}]})") << QByteArray(R"({"l":[1]})")
                                        << QStringList{u"length at $.l: 2, expected 1"_s};
        // Parsed, both sides are equal, so the byte texts are compared instead. Positions count
        // from 0: the six characters {"a":" agree, and at 6 a backslash meets the accented letter.
        QTest::newRow("the same JSON in other bytes")
            << QByteArray(R"({"a":"\u00e9"})") << QByteArray(R"({"a":"é"})")
            << QStringList{u"the same JSON in other bytes: the texts part at character 6"_s};
        // Neither side parses, which sends the comparison to the plain text diff. The first three
        // characters agree, so the texts part at 3.
        QTest::newRow("not JSON") << QByteArray("{abc") << QByteArray("{abd")
                                  << QStringList{u"the texts part at character 3"_s};
    }

    void goldenDiffNamesEachDifference()
    {
        QFETCH(QByteArray, actual);
        QFETCH(QByteArray, expected);
        QFETCH(QStringList, lines);
        const QString diff = test::goldenDiff(actual, expected);
        QCOMPARE(diff.isEmpty(), lines.isEmpty());
        for (const QString &line : lines)
            QVERIFY2(diff.contains(line), qPrintable(diff));
        // The structured report puts one line break before each difference. Equal counts prove
        // that nothing beyond the listed lines was reported, which the contains checks alone would
        // miss. The plain text report has line breaks of its own, hence the condition.
        if (diff.startsWith(u"the JSON differs"_s))
            QCOMPARE(diff.count(u'\n'), lines.size());
    }

    void textDiffShowsWhereTextsPart()
    {
        QCOMPARE(test::textDiff(u"Bloco(id: 1)"_s, u"Bloco(id: 1)"_s), QString());
        // Both texts share "Bloco(id: 1, nome: ", which is 19 characters, so they part at index
        // 19. They are short enough to be shown whole, without ellipses.
        const QString diff = test::textDiff(u"Bloco(id: 1, nome: A, sigla: )"_s, u"Bloco(id: 1, nome: B)"_s);
        QVERIFY2(diff.startsWith(u"the texts part at character 19 (lengths 30 and 21)"_s), qPrintable(diff));
        QVERIFY2(diff.contains(u"actual: Bloco(id: 1, nome: A, sigla: )"_s), qPrintable(diff));
        QVERIFY2(diff.contains(u"expected: Bloco(id: 1, nome: B)"_s), qPrintable(diff));
    }
};

DROMIK_TEST_GUILESS_MAIN(TestRecordFramework)
#include "tst_record_framework.moc"
