// The cause catalogue of the interruption screen: the search blind to case and to the accents the clerks
// leave out, the groups in character-code order of their plain names with the unnamed one last, the crane
// numbers, and the list rows that a new choice repaints without starting the list over.
#include "catalogo_causas.h"
#include "itens_causas.h"
#include "support/programa_de_testes.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace dromik;
using namespace Qt::StringLiterals;

namespace {

CausaInterrupcao causa(qint64 id, std::optional<QString> grupo, const QString &descricao,
                       const QString &descricaoes = {})
{
    CausaInterrupcao c;
    c.id = id;
    c.grupo = std::move(grupo);
    c.descricao = descricao;
    c.descricaoes = descricaoes;
    return c;
}

// In catalogue order, the groups mixed.
QList<CausaInterrupcao> catalogo()
{
    return {
        causa(1, u"Clima"_s, u"Chuva"_s, u"Lluvia"_s),  causa(2, std::nullopt, u"Água no porão"_s),
        causa(3, u"ávaria"_s, u"Casco avariado"_s),     causa(4, u"Operacional"_s, u"AGUARDANDO CARGA"_s),
        causa(5, u"Clima"_s, u"Vento forte"_s),         causa(6, std::nullopt, u"Troca de turno"_s),
        causa(7, u"Berço"_s, u"Maré baixa no berço"_s),
    };
}

// "grupo: id id | grupo: id" with "-" for the unnamed group.
QString resumo(const QList<GrupoCausas> &grupos)
{
    QStringList partes;
    for (const GrupoCausas &g : grupos) {
        QStringList ids;
        for (const CausaInterrupcao &c : g.causas)
            ids << QString::number(c.id);
        partes << g.grupo.value_or(u"-"_s) + u": "_s + ids.join(u' ');
    }
    return partes.join(u" | "_s);
}

} // namespace

class TestCatalogoCausas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void groupsAndSearch_data()
    {
        QTest::addColumn<QString>("busca");
        QTest::addColumn<QString>("esperado");

        // "Berço" before "Clima" before "Operacional" before "ávaria" would be code order with the accent
        // kept; normalised, "avaria" comes first.
        QTest::newRow("no search: every cause")
            << u""_s << u"ávaria: 3 | Berço: 7 | Clima: 1 5 | Operacional: 4 | -: 2 6"_s;
        QTest::newRow("accent and case blind") << u"agua"_s << u"Operacional: 4 | -: 2"_s;
        QTest::newRow("blanks around the search") << u"  AGUA \t"_s << u"Operacional: 4 | -: 2"_s;
        QTest::newRow("accented search") << u"águ"_s << u"Operacional: 4 | -: 2"_s;
        QTest::newRow("the Spanish description") << u"lluv"_s << u"Clima: 1"_s;
        QTest::newRow("the Portuguese one beside a Spanish") << u"chuva"_s << u"Clima: 1"_s;
        QTest::newRow("cedilla") << u"berco"_s << u"Berço: 7"_s;
        QTest::newRow("within a word") << u"avaria"_s << u"ávaria: 3"_s;
        QTest::newRow("nothing found") << u"guindaste"_s << u""_s;
    }

    void groupsAndSearch()
    {
        QFETCH(QString, busca);
        QFETCH(QString, esperado);
        QCOMPARE(resumo(agruparCausas(catalogo(), busca)), esperado);
    }

    void groupsOfNormalisedNamesInCodeOrder()
    {
        const QList<CausaInterrupcao> causas{causa(1, u"Clima"_s, u"a"_s), causa(2, std::nullopt, u"b"_s),
                                             causa(3, u"ávaria"_s, u"c"_s), causa(4, u"clima"_s, u"d"_s),
                                             causa(5, u"Zona"_s, u"e"_s)};
        // Compared lower-cased and without accents; names that differ only in case stay two groups, in the
        // order first met.
        QCOMPARE(resumo(agruparCausas(causas, {})), u"ávaria: 3 | Clima: 1 | clima: 4 | Zona: 5 | -: 2"_s);
    }

    void craneNumbers_data()
    {
        QTest::addColumn<qint64>("quantidade");
        QTest::addColumn<QList<int>>("esperado");
        QTest::newRow("three") << qint64(3) << QList<int>{1, 2, 3};
        QTest::newRow("one") << qint64(1) << QList<int>{1};
        QTest::newRow("none") << qint64(0) << QList<int>{};
        QTest::newRow("negative") << qint64(-2) << QList<int>{};
    }

    void craneNumbers()
    {
        QFETCH(qint64, quantidade);
        QFETCH(QList<int>, esperado);
        QCOMPARE(opcoesGrua(quantidade), esperado);
    }

    void listRowsAndTheirMarks()
    {
        ItensCausas itens;
        QAbstractItemModelTester tester(&itens, QAbstractItemModelTester::FailureReportingMode::QtTest);
        itens.definir(agruparCausas(catalogo(), u"agua"_s), std::nullopt);

        QStringList linhas;
        for (int i = 0; i < itens.rowCount(); ++i) {
            const QModelIndex indice = itens.index(i);
            linhas << (indice.data(ItensCausas::CabecalhoRole).toBool()
                           ? u"# "_s + (indice.data(ItensCausas::SemGrupoRole).toBool() ? u"(none)"_s : u""_s)
                           : u"  "_s)
                    + indice.data(ItensCausas::TextoRole).toString();
        }
        QCOMPARE(linhas,
                 (QStringList{u"# OPERACIONAL"_s, u"  AGUARDANDO CARGA"_s, u"# (none)"_s, u"  Água no porão"_s}));
        QCOMPARE(itens.causaDaLinha(1)->id, qint64(4));
        QVERIFY(!itens.causaDaLinha(0));
        QVERIFY(!itens.causaDaLinha(9));

        // A new choice repaints the marks and leaves the rows (and the list's scroll position) alone.
        QSignalSpy remocoes(&itens, &QAbstractItemModel::rowsRemoved);
        QSignalSpy insercoes(&itens, &QAbstractItemModel::rowsInserted);
        QSignalSpy mudancas(&itens, &QAbstractItemModel::dataChanged);
        itens.definir(agruparCausas(catalogo(), u"agua"_s), qint64(2));
        QCOMPARE(remocoes.count(), 0);
        QCOMPARE(insercoes.count(), 0);
        QCOMPARE(mudancas.count(), 1);
        QVERIFY(itens.index(3).data(ItensCausas::SelecionadaRole).toBool());
        QVERIFY(!itens.index(1).data(ItensCausas::SelecionadaRole).toBool());

        // Another search is another list: the old rows go and the new ones come (never a reset, which a view
        // still building a row of the longer list cancels by an index the shorter one no longer has).
        QSignalSpy resets(&itens, &QAbstractItemModel::modelReset);
        itens.definir(agruparCausas(catalogo(), u"vento"_s), qint64(2));
        QCOMPARE(resets.count(), 0);
        QCOMPARE(remocoes.count(), 1);
        QCOMPARE(insercoes.count(), 1);
        QCOMPARE(itens.rowCount(), 2);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestCatalogoCausas)
#include "tst_catalogo_causas.moc"
