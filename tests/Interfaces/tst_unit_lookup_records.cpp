// The unit lookup records: round trips, the values the back end may send under each key, text forms and
// equality, and the product details built by hand as the REST client does on a failed lookup.
#include "Interfaces/consulta_unit.h"
#include "record_cases.h"

#include <QSet>
#include <QTest>

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

const Registry &records()
{
    static const Registry registry{
        {u"ConsultaUnit"_s, opsOf<ConsultaUnit>()},
        {u"DetalhesUnit"_s, opsOf<DetalhesUnit>()},
    };
    return registry;
}

const Json detalhes = {{"idproduto", 3}, {"descricao", "Celulose fardo"}, {"sigla", "CEL"}};

Json valid(const QString &record)
{
    return record == u"ConsultaUnit" ? wire::parse(fixture(u"consulta_unit.json"_s)) : detalhes;
}

} // namespace

class TestUnitLookupRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesBackByteExactly_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("written");

        const QByteArray consulta = fixture(u"consulta_unit.json"_s);
        QTest::newRow("ConsultaUnit") << u"ConsultaUnit"_s << consulta << consulta;
        QTest::newRow("ConsultaUnit from an empty object")
            << u"ConsultaUnit"_s << QByteArray("{}")
            << QByteArray("{\"unit\":\"\",\"material\":\"\",\"blocodescarga\":\"\",\"status\":\"\",\"nf\":\"\","
                          "\"viagem\":\"\",\"veiculo\":\"\",\"recebimento\":\"\",\"posicao\":\"\",\"bloqueada\":\"\","
                          "\"navio\":\"\",\"porao\":0,\"tier\":0,\"sequencia\":0,\"remessa\":\"\",\"embarque\":\"\","
                          "\"tiponaoconformidade\":\"\"}");
        QTest::newRow("DetalhesUnit") << u"DetalhesUnit"_s << dumped(detalhes) << dumped(detalhes);
        QTest::newRow("DetalhesUnit of nulls")
            << u"DetalhesUnit"_s << QByteArray("{\"idproduto\":null,\"descricao\":null}")
            << QByteArray("{\"idproduto\":0,\"descricao\":\"\",\"sigla\":\"\"}");
    }

    void writesBackByteExactly()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, written);
        const RecordOps &ops = opsIn(records(), record);
        QCOMPARE(dumped(ops.readWrite(wire::parse(input))), written);
        QCOMPARE(ops.jsonText(wire::parse(input)).toUtf8(), written);
    }

    void readsEachKeyByItsRule_data()
    {
        addKeyRuleColumns();
        const auto row = keyRow;
        const QString consulta = u"ConsultaUnit"_s;
        row("porao 3.0", consulta, u"porao"_s, u"3.0"_s, u"3"_s);
        row("porao digits", consulta, u"porao"_s, u"\"3\""_s, fails);
        row("tier -1.9", consulta, u"tier"_s, u"-1.9"_s, u"-1"_s);
        row("sequencia null", consulta, u"sequencia"_s, u"null"_s, u"0"_s);
        row("embarque missing", consulta, u"embarque"_s, absent, u"\"\""_s);
        // Dates stay the server's text, whatever their form.
        row("recebimento kept as text", consulta, u"recebimento"_s, u"\"01/03/2024 11:20\""_s,
            u"\"01/03/2024 11:20\""_s);
        row("bloqueada boolean", consulta, u"bloqueada"_s, u"true"_s, fails);
        row("unit number", consulta, u"unit"_s, u"7891000100103"_s, fails);

        const QString detalhesRecord = u"DetalhesUnit"_s;
        row("idproduto 3.9", detalhesRecord, u"idproduto"_s, u"3.9"_s, u"3"_s);
        row("idproduto digits", detalhesRecord, u"idproduto"_s, u"\"3\""_s, fails);
        row("sigla missing", detalhesRecord, u"sigla"_s, absent, u"\"\""_s);
        row("descricao number", detalhesRecord, u"descricao"_s, u"1"_s, fails);
    }

    void readsEachKeyByItsRule()
    {
        QFETCH(QString, record);
        QFETCH(QString, key);
        QFETCH(QString, sent);
        QFETCH(QString, written);
        QCOMPARE(writtenUnder(opsIn(records(), record), withKey(valid(record), key, sent), key), written);
    }

    void printsTextForm()
    {
        QCOMPARE(ConsultaUnit::fromJson(view(fixture(u"consulta_unit.json"_s))).toString(),
                 u"ConsultaUnit(unit: 7891000100103, material: Celulose fardo, blocodescarga: Armazém 1, "
                 "status: ARMAZENADA, nf: 000123456-1, viagem: V-912, veiculo: ABC1D23, "
                 "recebimento: 2024-03-01T11:20:44, posicao: A1-Q03-T2, bloqueada: NÃO, navio: , porao: 0, tier: 0, "
                 "sequencia: 0, remessa: , embarque: , tiponaoconformidade: )"_s);
        QCOMPARE((DetalhesUnit{.idproduto = 0, .descricao = u"Erro ao buscar dados da unit."_s}).toString(),
                 u"DetalhesUnit(idproduto: 0, descricao: Erro ao buscar dados da unit., sigla: )"_s);
    }

    void comparesByValue()
    {
        // The lookup sheet starts from the default record, which is the one read from nothing.
        QCOMPARE(ConsultaUnit::fromMap(Json::object()), ConsultaUnit{});
        QCOMPARE(ConsultaUnit::fromMap(Json::object()).hashCode(), ConsultaUnit{}.hashCode());

        const ConsultaUnit read = ConsultaUnit::fromMap(valid(u"ConsultaUnit"_s));
        QCOMPARE(ConsultaUnit::fromMap(valid(u"ConsultaUnit"_s)), read);
        QVERIFY(ConsultaUnit::fromMap(withKey(valid(u"ConsultaUnit"_s), u"material"_s, u"\"celulose fardo\""_s))
                != read);
        QVERIFY(ConsultaUnit::fromMap(withKey(valid(u"ConsultaUnit"_s), u"sequencia"_s, u"1"_s)) != read);
        QVERIFY(ConsultaUnit::fromMap(withKey(valid(u"ConsultaUnit"_s), u"tiponaoconformidade"_s, u"\"X\""_s)) != read);

        // Built by hand from its three fields, as on a failed lookup, it equals the one read.
        const DetalhesUnit built{.idproduto = 3, .descricao = u"Celulose fardo"_s, .sigla = u"CEL"_s};
        QCOMPARE(DetalhesUnit::fromMap(detalhes), built);
        QCOMPARE(DetalhesUnit::fromMap(detalhes).hashCode(), built.hashCode());
        QVERIFY((DetalhesUnit{.idproduto = 3, .descricao = u"Celulose fardo"_s, .sigla = u"cel"_s}) != built);
        QVERIFY((DetalhesUnit{.idproduto = 4, .descricao = u"Celulose fardo"_s, .sigla = u"CEL"_s}) != built);
        QCOMPARE(QSet<DetalhesUnit>({built, DetalhesUnit::fromMap(detalhes), DetalhesUnit{}}).size(), 2);
    }

    void readsTheLookupReply()
    {
        const QByteArray reply = "[" + fixture(u"consulta_unit.json"_s) + ",{\"unit\":\"7891000100110\"}]";
        const QList<ConsultaUnit> units = record::listFromJsonText<ConsultaUnit>(view(reply));
        QCOMPARE(units.size(), 2);
        QCOMPARE(units[0].material, u"Celulose fardo"_s);
        QCOMPARE(units[1].unit, u"7891000100110"_s);
        QVERIFY_THROWS_EXCEPTION(RecordError,
                                 (void)record::listFromJsonText<ConsultaUnit>("[{\"unit\":\"1\"},{\"porao\":\"2\"}]"));
    }
};

QTEST_GUILESS_MAIN(TestUnitLookupRecords)
#include "tst_unit_lookup_records.moc"
