// Each reading rule against the values the back end may send: what it stores, or that the read fails.
#include "Interfaces/modal_model.h"
#include "Interfaces/produto.h"
#include "Interfaces/record/record.h"

#include <QTest>

#include <functional>
#include <map>

using namespace dromik;
using namespace dromik::record::rule;
using namespace Qt::StringLiterals;

namespace {

const QString missing = u"<missing>"_s;
const QString fails = u"FAIL"_s;

// Reads `input` (JSON text, or <missing>) with Rule and answers the stored value written as JSON, or FAIL.
template<class Rule> QString readAs(const QString &input)
{
    std::optional<Json> value;
    if (input != missing)
        value = wire::parse(input);
    try {
        return wire::dumpText(record::toJsonValue(Rule::read(value ? &*value : nullptr)));
    } catch (const RecordError &) {
        return fails;
    }
}

const std::map<QString, std::function<QString(const QString &)>> &rules()
{
    static const std::map<QString, std::function<QString(const QString &)>> table{
        {u"text"_s, readAs<Text>},
        {u"nullable text"_s, readAs<NullableText>},
        {u"strict text"_s, readAs<StrictText>},
        {u"integer"_s, readAs<Integer>},
        {u"required integer"_s, readAs<RequiredInteger>},
        {u"strict integer"_s, readAs<StrictInteger>},
        {u"plain integer"_s, readAs<PlainInteger>},
        {u"nullable integer"_s, readAs<NullableInteger>},
        {u"nullable strict integer"_s, readAs<NullableStrictInteger>},
        {u"number"_s, readAs<Number>},
        {u"real"_s, readAs<Real>},
        {u"flag"_s, readAs<Flag>},
        {u"1-flag"_s, readAs<OneFlag>},
        {u"date"_s, readAs<Date>},
        {u"date or year one"_s, readAs<DateOrYearOne>},
        {u"raw list"_s, readAs<RawList>},
        {u"required raw list"_s, readAs<RawListOf<Missing::Fails>>},
        {u"list of modals"_s, readAs<ListOf<ModalModel>>},
        {u"required list of modals"_s, readAs<RequiredListOf<ModalModel>>},
        {u"record product"_s, readAs<RecordOf<Produto>>},
        {u"required record modal"_s, readAs<RecordOf<ModalModel, Missing::Fails>>},
        {u"nullable record modal"_s, readAs<RecordOf<ModalModel, Missing::Absent>>},
    };
    return table;
}

} // namespace

class TestReadingRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsOrFails_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("stored");

        const auto row = [](const QString &rule, const QString &input, const QString &stored) {
            QTest::addRow("%s <- %s", qPrintable(rule), qPrintable(input)) << rule << input << stored;
        };

        row(u"text"_s, missing, u"\"\""_s);
        row(u"text"_s, u"null"_s, u"\"\""_s);
        row(u"text"_s, u"\"Armazém\""_s, u"\"Armazém\""_s);
        row(u"text"_s, u"5"_s, fails);
        row(u"text"_s, u"false"_s, fails);
        row(u"nullable text"_s, missing, u"null"_s);
        row(u"nullable text"_s, u"\"\""_s, u"\"\""_s);
        row(u"nullable text"_s, u"[]"_s, fails);
        row(u"strict text"_s, missing, fails);
        row(u"strict text"_s, u"null"_s, fails);
        row(u"strict text"_s, u"\"x\""_s, u"\"x\""_s);
        row(u"strict text"_s, u"1"_s, fails);

        row(u"integer"_s, u"37.9"_s, u"37"_s);
        row(u"integer"_s, u"-1.5"_s, u"-1"_s);
        row(u"integer"_s, u"-2.9"_s, u"-2"_s);
        row(u"integer"_s, u"\"37\""_s, fails);
        row(u"integer"_s, u"true"_s, fails);
        row(u"integer"_s, u"null"_s, u"0"_s);
        row(u"integer"_s, missing, u"0"_s);
        row(u"integer"_s, u"1e300"_s, fails);
        row(u"integer"_s, u"-1e19"_s, fails);
        row(u"integer"_s, u"9223372036854775807"_s, u"9223372036854775807"_s);
        row(u"integer"_s, u"-9223372036854775808"_s, u"-9223372036854775808"_s);
        row(u"integer"_s, u"9223372036854775808"_s, fails);
        row(u"required integer"_s, missing, fails);
        row(u"required integer"_s, u"null"_s, fails);
        row(u"required integer"_s, u"2.9"_s, u"2"_s);
        row(u"strict integer"_s, u"12"_s, u"12"_s);
        row(u"strict integer"_s, u"12.0"_s, fails);
        row(u"strict integer"_s, missing, fails);
        row(u"plain integer"_s, u"12.0"_s, fails);
        row(u"plain integer"_s, u"-5"_s, u"-5"_s);
        row(u"plain integer"_s, missing, u"0"_s);
        row(u"plain integer"_s, u"\"5\""_s, fails);
        row(u"nullable integer"_s, missing, u"null"_s);
        row(u"nullable integer"_s, u"2.0"_s, u"2"_s);
        row(u"nullable integer"_s, u"1e300"_s, fails);
        row(u"nullable strict integer"_s, u"null"_s, u"null"_s);
        row(u"nullable strict integer"_s, u"3"_s, u"3"_s);
        row(u"nullable strict integer"_s, u"3.0"_s, fails);

        row(u"number"_s, u"2"_s, u"2"_s);
        row(u"number"_s, u"2.0"_s, u"2.0"_s);
        row(u"number"_s, u"-0.25"_s, u"-0.25"_s);
        row(u"number"_s, missing, u"0"_s);
        row(u"number"_s, u"\"2\""_s, fails);
        row(u"number"_s, u"18446744073709551615"_s, u"1.8446744073709552e+19"_s);
        row(u"real"_s, u"5"_s, u"5.0"_s);
        row(u"real"_s, u"2.5"_s, u"2.5"_s);
        row(u"real"_s, missing, u"0.0"_s);
        row(u"real"_s, u"\"2.5\""_s, fails);

        row(u"flag"_s, u"true"_s, u"true"_s);
        row(u"flag"_s, missing, u"false"_s);
        row(u"flag"_s, u"1"_s, fails);
        row(u"flag"_s, u"\"true\""_s, fails);
        row(u"1-flag"_s, u"1"_s, u"true"_s);
        row(u"1-flag"_s, u"1.0"_s, u"true"_s);
        row(u"1-flag"_s, u"true"_s, u"true"_s);
        row(u"1-flag"_s, u"false"_s, u"false"_s);
        row(u"1-flag"_s, u"0"_s, u"false"_s);
        row(u"1-flag"_s, u"2"_s, u"false"_s);
        row(u"1-flag"_s, u"1.5"_s, u"false"_s);
        row(u"1-flag"_s, u"\"1\""_s, u"false"_s);
        row(u"1-flag"_s, u"[1]"_s, u"false"_s);
        row(u"1-flag"_s, u"null"_s, u"false"_s);
        row(u"1-flag"_s, missing, u"false"_s);

        row(u"date"_s, u"\"2024-03-05T07:08:09,5z\""_s, u"\"2024-03-05T07:08:09.500Z\""_s);
        row(u"date"_s, u"\"not a date\""_s, u"null"_s);
        row(u"date"_s, missing, u"null"_s);
        row(u"date"_s, u"20240305"_s, fails);
        row(u"date or year one"_s, missing, u"\"0001-01-01T00:00:00.000\""_s);
        row(u"date or year one"_s, u"null"_s, u"\"0001-01-01T00:00:00.000\""_s);
        row(u"date or year one"_s, u"\"31/12/2024\""_s, u"null"_s);
        row(u"date or year one"_s, u"true"_s, fails);

        row(u"raw list"_s, missing, u"[]"_s);
        row(u"raw list"_s, uR"([1,2.0,"a",{"b":null},[true]])"_s, uR"([1,2.0,"a",{"b":null},[true]])"_s);
        row(u"raw list"_s, u"{}"_s, fails);
        row(u"raw list"_s, u"\"a\""_s, fails);
        row(u"required raw list"_s, missing, fails);
        row(u"required raw list"_s, u"null"_s, fails);
        row(u"required raw list"_s, u"[]"_s, u"[]"_s);
        row(u"list of modals"_s, missing, u"[]"_s);
        row(u"list of modals"_s, uR"([{"descricao":"MARITIMO","id":1}])"_s, uR"([{"id":1,"descricao":"MARITIMO"}])"_s);
        row(u"list of modals"_s, uR"([{"id":1,"descricao":"A"},3])"_s, fails);
        row(u"list of modals"_s, uR"([{"id":1,"descricao":"A"},{"id":"2","descricao":"B"}])"_s, fails);
        row(u"list of modals"_s, u"{}"_s, fails);
        row(u"required list of modals"_s, missing, fails);
        row(u"required list of modals"_s, u"[]"_s, u"[]"_s);
        row(u"record product"_s, missing,
            uR"({"id":0,"descricao":"","sigla":"","altura":0,"largura":0,"comprimento":0,"peso":0,"codigo":"","tipo":""})"_s);
        row(u"record product"_s, u"[]"_s, fails);
        row(u"required record modal"_s, missing, fails);
        row(u"required record modal"_s, uR"({"id":2,"descricao":"X"})"_s, uR"({"id":2,"descricao":"X"})"_s);
        row(u"nullable record modal"_s, u"null"_s, u"null"_s);
        row(u"nullable record modal"_s, uR"({"id":2})"_s, fails);
    }

    void readsOrFails()
    {
        QFETCH(QString, rule);
        QFETCH(QString, input);
        QFETCH(QString, stored);
        const auto found = rules().find(rule);
        QVERIFY2(found != rules().end(), qPrintable(rule));
        QCOMPARE(found->second(input), stored);
    }

    void failureNamesTheRecordAndKey()
    {
        try {
            (void)ModalModel::fromJson(R"({"id":"2","descricao":"X"})");
            QFAIL("a text id must not read");
        } catch (const RecordError &error) {
            QCOMPARE(QString::fromUtf8(error.what()), u"ModalModel.id: expected a number, got a text"_s);
        }
    }
};

QTEST_GUILESS_MAIN(TestReadingRules)
#include "tst_reading_rules.moc"
