// The list the clerk ticks several items of: the draft the picker edits, the choice in the order ticked, and
// what a new list or the owner's own choice does to them.
#include "components/controles/lista_multipla.h"
#include "support/programa_de_testes.h"

#include <QSignalSpy>
#include <QTest>

using namespace dromik;
using namespace Qt::StringLiterals;

class TestListaMultipla : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Ticks and unticks edit the draft only; OK makes it the choice, in the order ticked, and tells the owner.
    void theDraftBecomesTheChoiceOnConfirm_data()
    {
        QTest::addColumn<QList<int>>("toques");
        QTest::addColumn<QList<int>>("escolhidos");
        QTest::addColumn<QString>("texto");

        QTest::newRow("in the order ticked") << QList<int>{2, 0} << QList<int>{2, 0} << u"VAG-3, VAG-1"_s;
        QTest::newRow("unticked again") << QList<int>{2, 0, 2} << QList<int>{0} << u"VAG-1"_s;
        QTest::newRow("outside the list") << QList<int>{5, -1, 1} << QList<int>{1} << u"VAG-2"_s;
        QTest::newRow("nothing") << QList<int>{} << QList<int>{} << QString();
    }

    void theDraftBecomesTheChoiceOnConfirm()
    {
        QFETCH(QList<int>, toques);
        QFETCH(QList<int>, escolhidos);
        QFETCH(QString, texto);
        ListaMultipla lista;
        int avisos = 0;
        lista.setAoEscolher([&] { ++avisos; });
        lista.mostrar({u"VAG-1"_s, u"VAG-2"_s, u"VAG-3"_s});
        lista.editar();
        for (const int toque : toques)
            lista.alternar(toque);
        QVERIFY(lista.escolhidos().isEmpty());
        QCOMPARE(avisos, 0);
        QList<bool> marcados(3, false);
        for (const int p : escolhidos)
            marcados[p] = true;
        QCOMPARE(lista.marcados(), marcados);

        lista.confirmar();
        QCOMPARE(lista.escolhidos(), escolhidos);
        QCOMPARE(lista.textoEscolhido(), texto);
        QCOMPARE(avisos, 1);
    }

    // A picker cancelled leaves the choice; the next opening starts from the choice, not the old draft.
    void aCancelledDraftIsForgotten()
    {
        ListaMultipla lista;
        lista.mostrar({u"A"_s, u"B"_s});
        lista.definir({1});
        lista.editar();
        lista.alternar(0);
        lista.editar();
        QCOMPARE(lista.marcados(), (QList<bool>{false, true}));
        QCOMPARE(lista.escolhidos(), QList<int>{1});
    }

    // The owner's choice drops repeats and positions outside; a new list empties choice and draft.
    void theOwnerChoosesAndReplacesTheList()
    {
        ListaMultipla lista;
        QSignalSpy alterada(&lista, &ListaMultipla::alterada);
        lista.mostrar({u"A"_s, u"B"_s, u"C"_s});
        lista.definir({2, 2, 7, 0});
        QCOMPARE(lista.escolhidos(), (QList<int>{2, 0}));
        lista.editar();
        lista.mostrar({u"D"_s});
        QVERIFY(lista.escolhidos().isEmpty());
        QCOMPARE(lista.marcados(), QList<bool>{false});
        QCOMPARE(alterada.size(), 3);
    }

    // The search matches any part of an item's text, in any letter case.
    void theSearchMatchesInAnyCase_data()
    {
        QTest::addColumn<QString>("busca");
        QTest::addColumn<bool>("corresponde");

        QTest::newRow("empty") << QString() << true;
        QTest::newRow("middle, lower case") << u"g-60"_s << true;
        QTest::newRow("elsewhere") << u"6063"_s << false;
    }

    void theSearchMatchesInAnyCase()
    {
        QFETCH(QString, busca);
        QFETCH(bool, corresponde);
        ListaMultipla lista;
        lista.mostrar({u"VAG-6062"_s});
        QCOMPARE(lista.corresponde(0, busca), corresponde);
        QVERIFY(!lista.corresponde(1, busca));
    }
};

DROMIK_TEST_GUILESS_MAIN(TestListaMultipla)
#include "tst_lista_multipla.moc"
