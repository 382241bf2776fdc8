// The stock-count records: the count line's body (null quadra, key order), the product and quadra read and
// written back byte-exactly, the rule of each key, the shared "Inventario" label and equality.
#include "Interfaces/inventario.h"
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
        {u"InventarioProduto"_s, opsOf<InventarioProduto>()},
        {u"QuadraByBloco"_s, opsOf<QuadraByBloco>()},
    };
    return registry;
}

const RecordOps &ops(const QString &name)
{
    return opsIn(records(), name);
}

const QByteArray produtoJson = "{\"idbloco\":12,\"sigla\":\"V12\",\"bloco\":\"Vão 12\",\"idproduto\":3,"
                               "\"produto\":\"Celulose \\\"fardo\\\"\",\"units\":148}";

const QByteArray quadraJson
    = "{\"id\":501,\"idlote\":44,\"idbloco\":12,\"nomebloco\":\"Vão 12\",\"idtier\":2,\"descricao\":\"Quadra A\","
      "\"eixox\":-3,\"eixoy\":7,\"idstatusoperacao\":1,\"descricaostatusoperacao\":\"Em operação\","
      "\"nometier\":\"T2\",\"nome\":\"Q-A\",\"sigla\":\"QA\",\"mascara\":\"##-##\",\"sequencia\":4,"
      "\"codigo\":\"0004\",\"siglabloco\":\"V12\",\"siglatier\":\"T2\",\"quantidade\":30,\"idproduto\":3,"
      "\"codigoproduto\":\"CEL-01\"}";

const QByteArray emptyQuadraJson
    = "{\"id\":0,\"idlote\":0,\"idbloco\":0,\"nomebloco\":\"\",\"idtier\":0,\"descricao\":\"\",\"eixox\":0,"
      "\"eixoy\":0,\"idstatusoperacao\":0,\"descricaostatusoperacao\":\"\",\"nometier\":\"\",\"nome\":\"\","
      "\"sigla\":\"\",\"mascara\":\"\",\"sequencia\":0,\"codigo\":\"\",\"siglabloco\":\"\",\"siglatier\":\"\","
      "\"quantidade\":0,\"idproduto\":0,\"codigoproduto\":\"\"}";

Json valid(const QString &record)
{
    return wire::parse(view(record == u"InventarioProduto" ? produtoJson : quadraJson));
}

} // namespace

class TestInventoryRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesTheCountLine_data()
    {
        QTest::addColumn<Inventario>("line");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("count by block")
            << Inventario{.idbloco = 12,
                          .idproduto = 3,
                          .qtdsistematica = 148,
                          .qtdfisica = 150,
                          .desvio = -2,
                          .usuario = u"María López"_s}
            << QByteArray("{\"idbloco\":12,\"idquadra\":null,\"idproduto\":3,\"qtdsistematica\":148,"
                          "\"qtdfisica\":150,\"desvio\":-2,\"observacao\":\"\",\"usuario\":\"María López\"}");
        QTest::newRow("count by block and quadra")
            << Inventario{.idbloco = 12,
                          .idquadra = 501,
                          .idproduto = 3,
                          .qtdsistematica = 30,
                          .qtdfisica = 30,
                          .observacao = u"ok\tconferido"_s,
                          .usuario = u"Ana"_s}
            << QByteArray("{\"idbloco\":12,\"idquadra\":501,\"idproduto\":3,\"qtdsistematica\":30,\"qtdfisica\":30,"
                          "\"desvio\":0,\"observacao\":\"ok\\tconferido\",\"usuario\":\"Ana\"}");
    }

    void writesTheCountLine()
    {
        QFETCH(Inventario, line);
        QFETCH(QByteArray, expected);
        QCOMPARE(line.toJson().toUtf8(), expected);
        QCOMPARE(dumped(line.toMap()), expected);
    }

    void writesBackByteExactly_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("written");

        QTest::newRow("InventarioProduto") << u"InventarioProduto"_s << produtoJson << produtoJson;
        QTest::newRow("InventarioProduto from an empty object")
            << u"InventarioProduto"_s << QByteArray("{}")
            << QByteArray("{\"idbloco\":0,\"sigla\":\"\",\"bloco\":\"\",\"idproduto\":0,\"produto\":\"\",\"units\":0}");
        QTest::newRow("QuadraByBloco") << u"QuadraByBloco"_s << quadraJson << quadraJson;
        QTest::newRow("QuadraByBloco from an empty object")
            << u"QuadraByBloco"_s << QByteArray("{}") << emptyQuadraJson;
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
        const QString produto = u"InventarioProduto"_s;
        const QString quadra = u"QuadraByBloco"_s;
        row("produto units 3.9", produto, u"units"_s, u"3.9"_s, u"3"_s);
        row("produto units -3.9", produto, u"units"_s, u"-3.9"_s, u"-3"_s);
        row("produto units missing", produto, u"units"_s, absent, u"0"_s);
        row("produto units text", produto, u"units"_s, u"\"3\""_s, fails);
        row("produto sigla number", produto, u"sigla"_s, u"5"_s, fails);
        row("produto produto null", produto, u"produto"_s, u"null"_s, u"\"\""_s);
        row("produto unknown key", produto, u"extra"_s, u"1"_s, absent);
        row("quadra eixox real", quadra, u"eixox"_s, u"2.5"_s, u"2"_s);
        row("quadra id flag", quadra, u"id"_s, u"true"_s, fails);
        row("quadra codigo number", quadra, u"codigo"_s, u"4"_s, fails);
        row("quadra codigoproduto missing", quadra, u"codigoproduto"_s, absent, u"\"\""_s);
        row("quadra quantidade null", quadra, u"quantidade"_s, u"null"_s, u"0"_s);
    }

    void readsEachKeyByItsRule() { checkKeyRule(ops, valid); }

    void failsTheWholeList()
    {
        QCOMPARE(record::listFromJsonText<InventarioProduto>("[" + produtoJson.toStdString() + ",{}]").size(), 2);
        QVERIFY_THROWS_EXCEPTION(RecordError,
                                 record::listFromJsonText<InventarioProduto>("[" + produtoJson.toStdString() + ",3]"));
        QVERIFY_THROWS_EXCEPTION(RecordError, record::listFromJsonText<QuadraByBloco>("[{\"nome\":7}]"));
    }

    void printsTextForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("Inventario, count by block")
            << Inventario{.idbloco = 12, .idproduto = 3, .qtdsistematica = 148, .usuario = u"Ana"_s}.toString()
            << u"Inventario(idbloco: 12, idquadra: null, idproduto: 3, qtdsistematica: 148, qtdfisica: 0, "
               "desvio: 0, observacao: , usuario: Ana)"_s;
        QTest::newRow("InventarioProduto under the same label")
            << InventarioProduto::fromJson(view(produtoJson)).toString()
            << u"Inventario(idbloco: 12, sigla: V12, bloco: Vão 12, idproduto: 3, produto: Celulose \"fardo\", "
               "units: 148)"_s;
        QTest::newRow("QuadraByBloco")
            << QuadraByBloco::fromJson(view(quadraJson)).toString()
            << u"Inventarioquadra(id: 501, idlote: 44, idbloco: 12, nomebloco: Vão 12, idtier: 2, "
               "descricao: Quadra A, eixox: -3, eixoy: 7, idstatusoperacao: 1, descricaostatusoperacao: Em operação, "
               "nometier: T2, nome: Q-A, sigla: QA, mascara: ##-##, sequencia: 4, codigo: 0004, siglabloco: V12, "
               "siglatier: T2, quantidade: 30, idproduto: 3, codigoproduto: CEL-01)"_s;
    }

    void printsTextForm()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    void comparesByValue()
    {
        // The screens' "no choice" stands equal to what an empty map reads.
        QCOMPARE(InventarioProduto::fromJson("{}"), InventarioProduto{});
        QCOMPARE(QuadraByBloco::fromJson("{}"), QuadraByBloco{});

        const QuadraByBloco a = QuadraByBloco::fromJson(view(quadraJson));
        const QuadraByBloco b = QuadraByBloco::fromJson(view(quadraJson));
        QCOMPARE(a, b);
        QCOMPARE(qHash(a), qHash(b));
        QuadraByBloco otherCase = b;
        otherCase.codigoproduto = u"cel-01"_s;
        QVERIFY(!(otherCase == a));
        QuadraByBloco lastField = b;
        lastField.codigoproduto.clear();
        QVERIFY(!(lastField == a));

        const Inventario porBloco{.idbloco = 12, .idproduto = 3};
        Inventario porQuadra = porBloco;
        porQuadra.idquadra = 0;
        QVERIFY(!(porQuadra == porBloco)); // no quadra is not quadra 0
        QCOMPARE(Inventario(porBloco), porBloco);
        QCOMPARE(QSet<Inventario>({porBloco, Inventario(porBloco), porQuadra}).size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestInventoryRecords)
#include "tst_inventory_records.moc"
