// Each reading rule against the values the back end may send (the rule table): what it stores, or that the
// read fails.
#include "Interfaces/modal_model.h"
#include "Interfaces/produto.h"
#include "Interfaces/record/json.h"
#include "Interfaces/record/record.h"
#include "rule_table.h"
#include "support/programa_de_testes.h"
#include "utils/iso_date_time.h"

#include <QTest>

#include <functional>
#include <map>

using namespace dromik;
using namespace dromik::record::rule;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

// Reads `input` (JSON text, or <absent>) with Rule and answers the stored value written as JSON, or FAIL.
template<class Rule> QString readAs(const QString &input)
{
    // The optional keeps two cases apart: a key that was not sent reaches the rule as a null
    // pointer, while the text null is parsed and reaches it as a pointer to a JSON null. "nullable
    // strict integer" treats them alike, but the rule must be shown both.
    std::optional<Json> value;
    if (input != absent)
        value = wire::parse(input);
    // Parsing stays outside the try block. A row whose input is not valid JSON throws out of
    // readAs and cannot be mistaken for an expected FAIL.
    try {
        return wire::dumpText(record::toJsonValue(Rule::read(value ? &*value : nullptr)));
    } catch (const RecordError &) {
        return fails;
    }
}

// Every rule of the table; the rules of nested records on the modal and the product.
const std::map<QString, std::function<QString(const QString &)>> &rules()
{
    // The keys must be spelt as in the rows, since readsOrFails looks them up by that text. Each
    // readAs instance is a different function with the same signature, which lets one map hold
    // them all.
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
        {u"text of any value"_s, readAs<TextOfAnyValue>},
        {u"integer of any value"_s, readAs<IntegerOfAnyValue>},
        {u"date"_s, readAs<Date>},
        {u"date or year one"_s, readAs<DateOrYearOne>},
        {u"raw list"_s, readAs<RawList>},
        {u"required raw list"_s, readAs<RawListOf<Missing::Fails>>},
        {u"text or empty"_s, readAs<TextOrEmpty>},
        {u"integer or zero"_s, readAs<IntegerOrZero>},
        {u"integer or absent"_s, readAs<IntegerOrAbsent>},
        {u"date or absent"_s, readAs<DateOrAbsent>},
        {u"integer-one flag"_s, readAs<IntegerOneFlag>},
        {u"list of objects only"_s, readAs<ObjectsOf<ModalModel>>},
        {u"list of records"_s, readAs<ListOf<ModalModel>>},
        {u"required list of records"_s, readAs<RequiredListOf<ModalModel>>},
        {u"record"_s, readAs<RecordOf<Produto>>},
        {u"required record"_s, readAs<RecordOf<ModalModel, Missing::Fails>>},
        {u"nullable record"_s, readAs<RecordOf<ModalModel, Missing::Absent>>},
    };
    return table;
}

// The rows of the nested rules that depend on the modal's and the product's own fields.
const QList<RuleRow> &nestedRecordRows()
{
    // These results depend on the fields of the nested record. The first row sends descricao
    // before id and gets id first, because the writer follows the record's own order. One bad
    // element fails a whole "list of records", whereas "list of objects only" drops 3, "x", null
    // and [] and keeps the two objects. A nullable record may be null, but {"id":2} still fails
    // for want of its descricao.
    static const QList<RuleRow> rows{
        {u"list of records"_s, uR"([{"descricao":"MARITIMO","id":1}])"_s, uR"([{"id":1,"descricao":"MARITIMO"}])"_s},
        {u"list of records"_s, uR"([{"id":1,"descricao":"A"},3])"_s, fails},
        {u"list of records"_s, uR"([{"id":1,"descricao":"A"},{"id":"2","descricao":"B"}])"_s, fails},
        {u"list of objects only"_s, uR"([{"id":1,"descricao":"A"},3,"x",null,[],{"id":2,"descricao":"B"}])"_s,
         uR"([{"id":1,"descricao":"A"},{"id":2,"descricao":"B"}])"_s},
        {u"record"_s, absent,
         uR"({"id":0,"descricao":"","sigla":"","altura":0,"largura":0,"comprimento":0,"peso":0,"codigo":"","tipo":""})"_s},
        {u"required record"_s, uR"({"id":2,"descricao":"X"})"_s, uR"({"id":2,"descricao":"X"})"_s},
        {u"nullable record"_s, uR"({"id":2})"_s, fails},
    };
    return rows;
}

} // namespace

// Qt Test pairs each slot with the slot of the same name ending in _data, runs that one first, and
// then calls the test once per row it added.
class TestReadingRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsOrFails_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("stored");

        // Pointers avoid copying the two lists. They stay valid because both lists are
        // function-local statics.
        for (const QList<RuleRow> *rows : {&ruleTable(), &nestedRecordRows()}) {
            // The row name joins rule and input, for example "integer <- 37.9", so a failing row
            // can be found in the table by its name.
            for (const RuleRow &row : *rows)
                QTest::addRow("%s <- %s", qPrintable(row.rule), qPrintable(row.input))
                    << row.rule << row.input << row.stored;
        }
    }

    void readsOrFails()
    {
        QFETCH(QString, rule);
        QFETCH(QString, input);
        QFETCH(QString, stored);
        const auto found = rules().find(rule);
        // On failure QVERIFY2 leaves the function, so the next line never dereferences the end
        // iterator. A rule name without a reader shows up here.
        QVERIFY2(found != rules().end(), qPrintable(rule));
        QCOMPARE(found->second(input), stored);
    }

    // Checks the wording as well as the throw: record name, a dot, the key, then what was expected
    // and what came.
    void failureNamesTheRecordAndKey()
    {
        try {
            (void)ModalModel::fromJson(R"({"id":"2","descricao":"X"})");
            // Reached only when the read succeeds. Without it a rule that wrongly accepted the
            // text "2" would let the test pass.
            QFAIL("a text id must not read");
        } catch (const RecordError &error) {
            QCOMPARE(QString::fromUtf8(error.what()), u"ModalModel.id: expected a number, got a text"_s);
        }
    }
};

DROMIK_TEST_GUILESS_MAIN(TestReadingRules)
#include "tst_reading_rules.moc"
