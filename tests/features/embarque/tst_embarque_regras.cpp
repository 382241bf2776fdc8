// The rules of a full sequence that need no server: the codes sent to be loaded, the planner's check, what
// the clerk sees of a concurrent reading refused by the load, and a hold's gang text.
#include "embarque_regras.h"
#include "support/programa_de_testes.h"

#include <QTest>

using namespace dromik;
using namespace dromik::embarque;
using namespace Qt::StringLiterals;

namespace {

// Fills in just the two fields the load rule's rows vary; the rest of the Unit keeps its defaults.
Unit unit(const QString &codigo, const QString &status)
{
    Unit u;
    u.codigobarra = codigo;
    u.status = status;
    return u;
}

} // namespace

// Qt Test runs each private slot as a test, once per row of the slot with the same name plus
// _data. Rename both together, or the QFETCH calls find no data.
class TestEmbarqueRegras : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void codesToLoad_data()
    {
        QTest::addColumn<QStringList>("contadas");
        QTest::addColumn<QStringList>("doServidor"); // "code:status"
        QTest::addColumn<QStringList>("enviados");
        // A1 is both counted and on the server, yet goes out once, in the server's part of the
        // list. A2 goes out although it was not counted here, because the server has it as LIDA.
        QTest::newRow("new codes first, then the server's not loaded")
            << QStringList{u"A1"_s, u"N1"_s, u"N2"_s} << QStringList{u"A1:LIDA"_s, u"A2:LIDA"_s}
            << QStringList{u"N1"_s, u"N2"_s, u"A1"_s, u"A2"_s};
        QTest::newRow("a loaded unit is never sent again")
            << QStringList{u"A1"_s, u"N1"_s} << QStringList{u"A1:EMBARCADA"_s} << QStringList{u"N1"_s};
        QTest::newRow("all loaded, nothing new")
            << QStringList{u"A1"_s} << QStringList{u"A1:EMBARCADA"_s} << QStringList{};
        QTest::newRow("nothing on the server") << QStringList{u"N1"_s} << QStringList{} << QStringList{u"N1"_s};
    }

    void codesToLoad()
    {
        QFETCH(QStringList, contadas);
        QFETCH(QStringList, doServidor);
        QFETCH(QStringList, enviados);
        QList<Unit> units;
        // Splits at the first colon, so "A1:LIDA" gives code A1 and status LIDA. The units keep
        // the row's order, which the expected list relies on.
        for (const QString &u : doServidor)
            units << unit(u.section(u':', 0, 0), u.section(u':', 1));
        // Comparing the lists checks order and duplicates as well as content.
        QCOMPARE(codigosParaEmbarcar(contadas, units), enviados);
    }

    void plannerCheck_data()
    {
        QTest::addColumn<bool>("vazio");
        QTest::addColumn<qint64>("sequencia");
        QTest::addColumn<qint64>("rows");
        QTest::addColumn<qint64>("units");
        QTest::addColumn<int>("estado");
        // The states travel as int because the column is declared int, and QFETCH needs the same
        // type as its column.
        const int confere = int(EstadoNoPlanejador::Confere);
        const int modificada = int(EstadoNoPlanejador::Modificada);
        // These figures would match the item, so only the empty list can lead to Desativada.
        QTest::newRow("none: disabled") << true << qint64(4) << qint64(3) << qint64(10)
                                        << int(EstadoNoPlanejador::Desativada);
        QTest::newRow("3 rows of 10 for 30") << false << qint64(4) << qint64(3) << qint64(10) << confere;
        // 27 + 3 is 30 but 27 * 3 is 81, so a check that added the two would wrongly pass.
        QTest::newRow("rows + units is no product") << false << qint64(4) << qint64(27) << qint64(3) << modificada;
        // Only the product is compared with the quantity; how it divides into rows and units does
        // not matter.
        QTest::newRow("10 rows of 3 also 30") << false << qint64(4) << qint64(10) << qint64(3) << confere;
        QTest::newRow("another sequence") << false << qint64(5) << qint64(3) << qint64(10) << modificada;
        // The sequence matches, but 3 * 9 is 27, not 30.
        QTest::newRow("another quantity") << false << qint64(4) << qint64(3) << qint64(9) << modificada;
    }

    void plannerCheck()
    {
        QFETCH(bool, vazio);
        QFETCH(qint64, sequencia);
        QFETCH(qint64, rows);
        QFETCH(qint64, units);
        QFETCH(int, estado);
        // The item stays fixed for all rows: sequence 4, quantity 30. Each row varies the
        // planner's side.
        ItemEmbarque item;
        item.sequencia = 4;
        item.quantidade = 30;
        SeqPlanner seq;
        seq.sequencia = sequencia;
        seq.sequenciarows = rows;
        seq.units = units;
        // Only the first record counts.
        SeqPlanner outra;
        // This second record matches the item (sequence 4, 3 * 10 = 30). A check that searched the
        // whole list would answer Confere and fail the rows expecting Modificada.
        outra.sequencia = 4;
        outra.sequenciarows = 3;
        outra.units = 10;
        const QList<SeqPlanner> planejador = vazio ? QList<SeqPlanner>{} : QList<SeqPlanner>{seq, outra};
        QCOMPARE(int(conferirPlanejador(planejador, item)), estado);
    }

    void concurrentReadingReply_data()
    {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QString>("mostrado");
        // The text after the second separator is dropped, and the shown piece carries no
        // surrounding spaces.
        QTest::newRow("between the first two separators")
            << u"Erro: Concorrência: unit U1 lida por outro: tente de novo"_s << u"Concorrência"_s;
        QTest::newRow("the second piece to the end")
            << u"Falha: Concorrência na unit U1"_s << u"Concorrência na unit U1"_s;
        QTest::newRow("no separator: the whole reply") << u"Concorrência de leitura"_s << u"Concorrência de leitura"_s;
        // An empty expected text marks a reply that must not be recognised as a concurrent
        // reading.
        QTest::newRow("not a concurrent reading") << u"Erro: unit bloqueada"_s << QString();
    }

    void concurrentReadingReply()
    {
        QFETCH(QString, resposta);
        QFETCH(QString, mostrado);
        // The flag is derived from the expected text, so a row cannot describe a recognised reply
        // that shows nothing.
        QCOMPARE(ehConcorrencia(resposta), !mostrado.isEmpty());
        QCOMPARE(textoDeConcorrencia(resposta), mostrado);
    }

    void gangText_data()
    {
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("sigla");
        QTest::addColumn<QString>("texto");
        QTest::newRow("both") << u"Terno 1"_s << u"T1"_s << u"Terno 1 - T1"_s;
        // The " - " joins the parts only when both are present; a lone part stands without it.
        QTest::newRow("no acronym") << u"Terno 1"_s << QString() << u"Terno 1"_s;
        QTest::newRow("acronym only") << QString() << u"T1"_s << u"T1"_s;
        QTest::newRow("none") << QString() << QString() << QString();
    }

    void gangText()
    {
        QFETCH(QString, descricao);
        QFETCH(QString, sigla);
        QFETCH(QString, texto);
        PoraoInfo porao;
        porao.descricaoterno = descricao;
        porao.siglaterno = sigla;
        QCOMPARE(textoTerno(porao), texto);
    }
};

// The class is declared in a .cpp file, so the moc output has to be included here for its Q_OBJECT
// code to be built.
DROMIK_TEST_GUILESS_MAIN(TestEmbarqueRegras)
#include "tst_embarque_regras.moc"
