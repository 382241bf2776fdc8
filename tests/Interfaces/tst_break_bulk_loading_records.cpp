// The break-bulk loading operation and its own cargo line: byte-exact round trip with nested lines, the
// required line list, each key's rule, the text form with its nested lines, and equality over line order.
#include "Interfaces/embarque_operacao_carga_solta.h"
#include "record_cases.h"

#include <QSet>
#include <QTest>

using namespace dromik;
using namespace dromik::carga_solta;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

const Registry &records()
{
    static const Registry registry{
        {u"EmbarqueOperacaoCargaSolta"_s, opsOf<EmbarqueOperacaoCargaSolta>()},
        {u"Carga"_s, opsOf<Carga>()},
    };
    return registry;
}

const RecordOps &ops(const QString &name)
{
    return opsIn(records(), name);
}

Json valid(const QString &record)
{
    const Json operacao = wire::parse(view(fixture(u"embarque_operacao_carga_solta.json"_s)));
    return record == u"Carga" ? operacao.at("cargas").at(0) : operacao;
}

const QByteArray emptyCarga = "{\"id\":0,\"descricaoporto\":\"\",\"idproduto\":0,\"quantidade\":0,\"idembarque\":0,"
                              "\"porao\":0,\"porto\":\"\",\"remessa\":\"\",\"bigrama\":\"\",\"codigoproduto\":\"\","
                              "\"complemento\":\"\",\"qtdembarcado\":0,\"descricao\":\"\",\"saldo\":0}";

} // namespace

class TestBreakBulkLoadingRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesBackByteExactly_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("written");

        const QByteArray operacao = fixture(u"embarque_operacao_carga_solta.json"_s);
        QTest::newRow("operation with two lines") << u"EmbarqueOperacaoCargaSolta"_s << operacao << operacao;
        QTest::newRow("operation with only an empty line list")
            << u"EmbarqueOperacaoCargaSolta"_s << QByteArray("{\"cargas\":[]}")
            << QByteArray("{\"id\":0,\"imonavio\":0,\"documento\":\"\",\"terminal\":\"\",\"cnpj\":\"\","
                          "\"numeroviagem\":\"\",\"berco\":\"\",\"dtiniciooperacao\":\"\",\"dtfinaloperacao\":\"\","
                          "\"idplanoembarque\":0,\"datahorarecebeembarque\":\"\",\"mark\":\"\",\"nomenavio\":\"\","
                          "\"quantidade\":0,\"cargas\":[]}");
        QTest::newRow("line from an empty object") << u"Carga"_s << QByteArray("{}") << emptyCarga;
        QTest::newRow("line without qtdembarcado, reals truncated")
            << u"Carga"_s << QByteArray("{\"id\":301.9,\"saldo\":-0.5,\"remessa\":\"R-1\"}")
            << QByteArray("{\"id\":301,\"descricaoporto\":\"\",\"idproduto\":0,\"quantidade\":0,\"idembarque\":0,"
                          "\"porao\":0,\"porto\":\"\",\"remessa\":\"R-1\",\"bigrama\":\"\",\"codigoproduto\":\"\","
                          "\"complemento\":\"\",\"qtdembarcado\":0,\"descricao\":\"\",\"saldo\":0}");
    }

    void writesBackByteExactly()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, written);
        const Json once = ops(record).readWrite(wire::parse(view(input)));
        QCOMPARE(dumped(once), written);
        QCOMPARE(ops(record).jsonText(wire::parse(view(input))).toUtf8(), written);
        QCOMPARE(dumped(ops(record).readWrite(once)), written);
    }

    void readsEachKeyByItsRule_data()
    {
        addKeyRuleColumns();
        const auto row = keyRow;
        const QString operacao = u"EmbarqueOperacaoCargaSolta"_s;
        const QString carga = u"Carga"_s;
        row("cargas missing", operacao, u"cargas"_s, absent, fails);
        row("cargas null", operacao, u"cargas"_s, u"null"_s, fails);
        row("cargas an object", operacao, u"cargas"_s, u"{}"_s, fails);
        row("cargas with a number among objects", operacao, u"cargas"_s, u"[{},3]"_s, fails);
        row("cargas with a bad line", operacao, u"cargas"_s, u"[{\"porao\":\"2\"}]"_s, fails);
        row("cargas one empty line", operacao, u"cargas"_s, u"[{}]"_s, u"["_s + QString::fromUtf8(emptyCarga) + u"]"_s);
        row("imonavio real", operacao, u"imonavio"_s, u"9321483.7"_s, u"9321483"_s);
        row("imonavio text", operacao, u"imonavio"_s, u"\"9321483\""_s, fails);
        row("dtfinaloperacao null", operacao, u"dtfinaloperacao"_s, u"null"_s, u"\"\""_s);
        row("dtiniciooperacao kept as sent", operacao, u"dtiniciooperacao"_s, u"\"01/03/2024\""_s, u"\"01/03/2024\""_s);
        row("mark a number", operacao, u"mark"_s, u"12"_s, fails);
        row("unknown key", operacao, u"extra"_s, u"1"_s, absent);
        row("line qtdembarcado missing", carga, u"qtdembarcado"_s, absent, u"0"_s);
        row("line qtdembarcado 120.9", carga, u"qtdembarcado"_s, u"120.9"_s, u"120"_s);
        row("line bigrama number", carga, u"bigrama"_s, u"5"_s, fails);
        row("line id flag", carga, u"id"_s, u"false"_s, fails);
    }

    void readsEachKeyByItsRule() { checkKeyRule(ops, valid); }

    void printsTextForm()
    {
        const EmbarqueOperacaoCargaSolta operacao
            = EmbarqueOperacaoCargaSolta::fromMap(valid(u"EmbarqueOperacaoCargaSolta"_s));
        QCOMPARE(operacao.cargas[0].toString(),
                 u"Carga(id: 301, descricaoporto: Roterdã, idproduto: 3, quantidade: 800, idembarque: 77, porao: 2, "
                 "porto: NLRTM, remessa: R-0001, bigrama: RT, codigoproduto: CEL-01, complemento: , "
                 "qtdembarcado: 120, descricao: Celulose, saldo: 680)"_s);
        QCOMPARE(operacao.toString(),
                 u"Embarqueoperacaocargasolta(id: 77, imonavio: 9321483, documento: DUE-2024/0077, terminal: TPS, "
                 "cnpj: 01.234.567/0001-89, numeroviagem: V-104, berco: B3, dtiniciooperacao: 2024-03-01T08:00:00, "
                 "dtfinaloperacao: , idplanoembarque: 15, datahorarecebeembarque: 2024-02-28T17:45:12.5, "
                 "mark: MK \"A\", nomenavio: São Jorge, quantidade: 1200, cargas: ["_s
                     + operacao.cargas[0].toString() + u", "_s + operacao.cargas[1].toString() + u"])"_s);
        QVERIFY(operacao.cargas[1].toString().startsWith(u"Carga(id: 302, "_s));
    }

    void comparesByValueAndLineOrder()
    {
        const Json map = valid(u"EmbarqueOperacaoCargaSolta"_s);
        const EmbarqueOperacaoCargaSolta a = EmbarqueOperacaoCargaSolta::fromMap(map);
        const EmbarqueOperacaoCargaSolta b = EmbarqueOperacaoCargaSolta::fromMap(map);
        QCOMPARE(a, b);
        QCOMPARE(qHash(a), qHash(b));

        EmbarqueOperacaoCargaSolta swapped = b;
        swapped.cargas.swapItemsAt(0, 1);
        QVERIFY(!(swapped == a));
        QVERIFY(qHash(swapped) != qHash(a));

        EmbarqueOperacaoCargaSolta lineChanged = b;
        lineChanged.cargas[1].qtdembarcado = 1;
        QVERIFY(!(lineChanged == a));

        EmbarqueOperacaoCargaSolta shorter = b;
        shorter.cargas.removeLast();
        QVERIFY(!(shorter == a));
        QCOMPARE(QSet<EmbarqueOperacaoCargaSolta>({a, b, swapped}).size(), 2);

        // A line whose id is 0 is the pick list's "no choice"; it equals the line read from an empty map.
        QCOMPARE(Carga::fromJson("{}"), Carga{});
        Carga remessa{};
        remessa.remessa = u"r-0001"_s;
        QVERIFY(!(remessa == Carga{}));
    }

    void readsTheOperationList()
    {
        const std::string one = fixture(u"embarque_operacao_carga_solta.json"_s).toStdString();
        const QList<EmbarqueOperacaoCargaSolta> list
            = record::listFromJsonText<EmbarqueOperacaoCargaSolta>("[" + one + ",{\"cargas\":[]}]");
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].cargas.size(), 2);
        QCOMPARE(list[0].cargas[1].remessa, u"R-0002"_s);
        QVERIFY(list[1].cargas.isEmpty());
        QVERIFY_THROWS_EXCEPTION(RecordError, record::listFromJsonText<EmbarqueOperacaoCargaSolta>("[" + one + ",{}]"));
    }
};

QTEST_GUILESS_MAIN(TestBreakBulkLoadingRecords)
#include "tst_break_bulk_loading_records.moc"
