// The movement, reversal and return request bodies and the movement's per-unit results: byte-exact bodies
// (capital keys, "" never null, lists in order), text forms with their labels, reading of the results and
// equality over unit lists.
#include "Interfaces/devolucao.h"
#include "Interfaces/estorno.h"
#include "Interfaces/movimentacao.h"
#include "record_cases.h"

#include <QSet>
#include <QTest>

using namespace dromik;
using namespace dromik::test;
using namespace Qt::StringLiterals;

namespace {

// The body as the REST client sends it, from the JSON text writer and from the map.
template<class R> void bodyRow(const char *name, const R &record, const QByteArray &expected)
{
    QByteArray text;
    QByteArray map;
    if constexpr (std::is_same_v<decltype(record.toJson()), Json>) {
        text = map = dumped(record.toJson());
    } else {
        text = record.toJson().toUtf8();
        map = dumped(record.toMap());
    }
    QTest::newRow(name) << text << map << expected;
}

const DevolucaoSubBlocoSequencia sequencia{.idblocorecebimento = 12,
                                           .idsubblocorecebimento = 61,
                                           .idsequencia = 907,
                                           .codigobarraunit = u"B"_s,
                                           .units = {u"A"_s, u"B"_s},
                                           .usuario = u"María López"_s};

} // namespace

class TestMovementRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesTheRequestBodies_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("map");
        QTest::addColumn<QByteArray>("expected");

        bodyRow("MovimentacaoCargaSoltaInterface",
                MovimentacaoCargaSoltaInterface{.idvaoorigem = 12,
                                                .idsubvaoorigem = 61,
                                                .idvaodestino = 13,
                                                .idsubvaodestino = 70,
                                                .quantidademovimentada = 25,
                                                .usuario = u"ana.lopez"_s},
                "{\"idvaoorigem\":12,\"idsubvaoorigem\":61,\"idvaodestino\":13,\"idsubvaodestino\":70,"
                "\"quantidademovimentada\":25,\"usuario\":\"ana.lopez\"}");
        bodyRow("MovimentacaoSubBloco, empty unit, no invoice",
                request::MovimentacaoSubBloco{.idblocorecebimento = 13,
                                              .idsubblocorecebimento = 70,
                                              .idblocooperacao = 13,
                                              .idsubblocooperacao = 70,
                                              .idblocoorigem = 12,
                                              .idsubblocoorigem = 61,
                                              .idblocodestino = 13,
                                              .idsubblocodestino = 70,
                                              .usuario = u"Ana"_s},
                "{\"idblocorecebimento\":13,\"idsubblocorecebimento\":70,\"idblocooperacao\":13,"
                "\"idsubblocooperacao\":70,\"codigobarraunit\":\"\",\"idnfxml\":0,\"idblocoorigem\":12,"
                "\"idsubblocoorigem\":61,\"idblocodestino\":13,\"idsubblocodestino\":70,\"usuario\":\"Ana\"}");
        bodyRow("EstornoUnitario with a unit list",
                EstornoUnitario{.idblocorecebimento = 12,
                                .idsubblocorecebimento = 61,
                                .units = {u"A"_s, u"B"_s},
                                .usuario = u"María López"_s},
                "{\"idblocorecebimento\":12,\"idsubblocorecebimento\":61,\"codigobarraunit\":\"\","
                "\"units\":[\"A\",\"B\"],\"usuario\":\"María López\"}");
        bodyRow("EstornoUnitario without units", EstornoUnitario{},
                "{\"idblocorecebimento\":0,\"idsubblocorecebimento\":0,\"codigobarraunit\":\"\",\"units\":[],"
                "\"usuario\":\"\"}");
        bodyRow("EstornoUnit from the buffer",
                EstornoUnit{.idblocorecebimento = 5,
                            .idloterecebimento = 44,
                            .codigobarraunit = u"7891000100103"_s,
                            .observacao = u"linha 1\n\"avaria\""_s,
                            .usuario = u"Ana"_s,
                            .nomeposicao = u"BI-01-A"_s},
                "{\"idblocorecebimento\":5,\"idloterecebimento\":44,\"codigobarraunit\":\"7891000100103\","
                "\"observacao\":\"linha 1\\n\\\"avaria\\\"\",\"usuario\":\"Ana\",\"nomeposicao\":\"BI-01-A\"}");
        bodyRow("DevolucaoColetaSubBloco",
                DevolucaoColetaSubBloco{.idblocorecebimento = 12,
                                        .idsubblocorecebimento = 61,
                                        .codigobarraunit = u"789"_s,
                                        .usuario = u"Ana"_s},
                "{\"idblocorecebimento\":12,\"idsubblocorecebimento\":61,\"codigobarraunit\":\"789\","
                "\"idnfxml\":0,\"usuario\":\"Ana\"}");
        bodyRow("DevolucaoSubBlocoSequencia", sequencia,
                "{\"idblocorecebimento\":12,\"idsubblocorecebimento\":61,\"idsequencia\":907,"
                "\"codigobarraunit\":\"B\",\"units\":[\"A\",\"B\"],\"usuario\":\"María López\"}");
        bodyRow("DromikDevolucaoQuantidadeSubBlocoModel in capitals",
                DromikDevolucaoQuantidadeSubBlocoModel{.iditemembarque = 907, .quantidade = 3, .usuario = u"Ana"_s},
                "{\"IDITEMEMBARQUE\":907,\"QUANTIDADE\":3,\"USUARIO\":\"Ana\"}");
    }

    void writesTheRequestBodies()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, map);
        QFETCH(QByteArray, expected);
        QCOMPARE(text, expected);
        QCOMPARE(map, expected);
    }

    void printsTextForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("MovimentacaoCargaSoltaInterface")
            << MovimentacaoCargaSoltaInterface{.idvaoorigem = 12, .quantidademovimentada = 25, .usuario = u"ana"_s}
                   .toString()
            << u"MovimentacaoCargaSoltaInterface(idvaoorigem: 12, idsubvaoorigem: 0, idvaodestino: 0, "
               "idsubvaodestino: 0, quantidademovimentada: 25, usuario: ana)"_s;
        QTest::newRow("RetornoMovimentacao, lower-case second word")
            << RetornoMovimentacao{.unit = u"ABC"_s, .httpCode = 409, .response = u"Unit \"bloqueada\""_s}.toString()
            << u"Retornomovimentacao(unit: ABC, httpCode: 409, response: Unit \"bloqueada\")"_s;
        QTest::newRow("EstornoUnitario")
            << EstornoUnitario{.idblocorecebimento = 12, .units = {u"A"_s, u"B"_s}, .usuario = u"Ana"_s}.toString()
            << u"EstornoUnitario(idblocorecebimento: 12, idsubblocorecebimento: 0, codigobarraunit: , "
               "units: [A, B], usuario: Ana)"_s;
        QTest::newRow("EstornoUnit")
            << EstornoUnit{.idblocorecebimento = 5, .idloterecebimento = 44, .codigobarraunit = u"789"_s}.toString()
            << u"EstornoUnit(idblocorecebimento: 5, idloterecebimento: 44, codigobarraunit: 789, observacao: , "
               "usuario: , nomeposicao: )"_s;
        QTest::newRow("DevolucaoSubBlocoSequencia")
            << sequencia.toString()
            << u"DevolucaoSubBlocoSequencia(idblocorecebimento: 12, idsubblocorecebimento: 61, idsequencia: 907, "
               "codigobarraunit: B, units: [A, B], usuario: María López)"_s;
    }

    void printsTextForm()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    void readsTheMovementResults_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("written"); // "FAIL" when the read fails

        const QByteArray full = "{\"unit\":\"ABC\",\"httpCode\":200,\"response\":\"OK\"}";
        QTest::newRow("byte-exact round trip") << full << full;
        QTest::newRow("httpCode as a real")
            << QByteArray("{\"unit\":\"ABC\",\"httpCode\":200.0,\"response\":\"OK\"}") << full;
        QTest::newRow("httpCode truncated")
            << QByteArray("{\"httpCode\":-404.9}") << QByteArray("{\"unit\":\"\",\"httpCode\":-404,\"response\":\"\"}");
        QTest::newRow("no keys") << QByteArray("{}") << QByteArray("{\"unit\":\"\",\"httpCode\":0,\"response\":\"\"}");
        QTest::newRow("nulls and unknown keys")
            << QByteArray("{\"unit\":null,\"extra\":1,\"httpCode\":null,\"response\":null}")
            << QByteArray("{\"unit\":\"\",\"httpCode\":0,\"response\":\"\"}");
        QTest::newRow("httpCode as text") << QByteArray("{\"httpCode\":\"200\"}") << QByteArray("FAIL");
        QTest::newRow("unit as number") << QByteArray("{\"unit\":5}") << QByteArray("FAIL");
        QTest::newRow("response as flag") << QByteArray("{\"response\":true}") << QByteArray("FAIL");
        QTest::newRow("not an object") << QByteArray("[]") << QByteArray("FAIL");
    }

    void readsTheMovementResults()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, written);
        try {
            const RetornoMovimentacao result = RetornoMovimentacao::fromJson(view(input));
            QCOMPARE(result.toJson().toUtf8(), written);
            QCOMPARE(dumped(result.toMap()), written);
            QCOMPARE(RetornoMovimentacao::fromMap(result.toMap()), result);
        } catch (const RecordError &) {
            QCOMPARE(written, QByteArray("FAIL"));
        }
    }

    void readsTheResultListWhole()
    {
        const QList<RetornoMovimentacao> list = record::listFromJsonText<RetornoMovimentacao>(
            "[{\"unit\":\"A\",\"httpCode\":200,\"response\":\"OK\"},"
            "{\"unit\":\"B\",\"httpCode\":409,\"response\":\"Unit bloqueada\"}]");
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[1].unit, u"B"_s);
        QCOMPARE(list[1].httpCode, 409);
        QVERIFY_THROWS_EXCEPTION(RecordError,
                                 record::listFromJsonText<RetornoMovimentacao>("[{\"unit\":\"A\"},\"B\"]"));
    }

    void comparesUnitListsInOrder()
    {
        DevolucaoSubBlocoSequencia copy = sequencia;
        copy.units = QList<QString>{u"A"_s} + QList<QString>{u"B"_s}; // a distinct but equal list
        QCOMPARE(copy, sequencia);
        QCOMPARE(qHash(copy), qHash(sequencia));

        copy.units = {u"B"_s, u"A"_s};
        QVERIFY(!(copy == sequencia));
        QVERIFY(qHash(copy) != qHash(sequencia));

        copy = sequencia;
        copy.usuario = u"maría lópez"_s;
        QVERIFY(!(copy == sequencia));

        const EstornoUnitario estorno{.idblocorecebimento = 12, .units = {u"A"_s, u"B"_s}};
        EstornoUnitario shorter = estorno;
        shorter.units.removeLast();
        QVERIFY(!(shorter == estorno));
        QCOMPARE(QSet<EstornoUnitario>({estorno, EstornoUnitario(estorno), shorter}).size(), 2);

        const EstornoUnit unit{.codigobarraunit = u"789"_s, .nomeposicao = u"BI-01-A"_s};
        EstornoUnit semPosicao = unit;
        semPosicao.nomeposicao.clear();
        QVERIFY(!(semPosicao == unit));
        QCOMPARE(EstornoUnit(unit), unit);

        const MovimentacaoCargaSoltaInterface movimento{.idvaoorigem = 1, .usuario = u"ana"_s};
        MovimentacaoCargaSoltaInterface outro = movimento;
        QCOMPARE(outro, movimento);
        QCOMPARE(qHash(outro), qHash(movimento));
        outro.quantidademovimentada = 1;
        QVERIFY(!(outro == movimento));
    }
};

QTEST_GUILESS_MAIN(TestMovementRecords)
#include "tst_movement_records.moc"
