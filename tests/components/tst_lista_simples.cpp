// The plain list picker: the clerk's pick reaches the owner as the item itself, the owner's own choices
// show without it, and the choice follows its item from one list to the next.
#include "components/controles/lista_simples.h"
#include "components/controles/lista_simples_de.h"
#include "support/programa_de_testes.h"

#include <QList>
#include <QObject>
#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace dromik;
using namespace Qt::StringLiterals;

namespace {

struct Bodega {
    qint64 id = 0;
    int numero = 0;
    friend bool operator==(const Bodega &, const Bodega &) = default;
};

const Bodega b1{.id = 701, .numero = 1};
const Bodega b2{.id = 702, .numero = 2};
const Bodega b3{.id = 703, .numero = 3};

QString texto(const Bodega &b)
{
    return u"Porão "_s + QString::number(b.numero);
}

} // namespace

Q_DECLARE_METATYPE(Bodega)
Q_DECLARE_METATYPE(QList<Bodega>)

class TestListaSimples : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theClerksPickReachesTheOwnerAsTheItem()
    {
        QObject dono;
        ListaSimplesDe<Bodega> lista(&dono, texto);
        QList<Bodega> escolhidas;
        // What the owner sees in its handler: the pick is already the chosen one.
        std::optional<Bodega> escolhidaNoHandler;
        lista.setAoEscolher([&](const Bodega &b) {
            escolhidas.append(b);
            escolhidaNoHandler = lista.escolhido();
        });
        lista.setItens({b1, b2, b3});
        QCOMPARE(lista.controlador()->textos(), (QStringList{u"Porão 1"_s, u"Porão 2"_s, u"Porão 3"_s}));
        QCOMPARE(lista.controlador()->indiceEscolhido(), -1);
        QCOMPARE(lista.controlador()->textoEscolhido(), QString());

        lista.controlador()->escolher(1);

        QCOMPARE(escolhidas, QList<Bodega>{b2});
        QCOMPARE(escolhidaNoHandler, std::optional<Bodega>(b2));
        QCOMPARE(lista.escolhido(), std::optional<Bodega>(b2));
        QCOMPARE(lista.controlador()->indiceEscolhido(), 1);
        QCOMPARE(lista.controlador()->textoEscolhido(), u"Porão 2"_s);
    }

    void picksOutsideTheListAreIgnored_data()
    {
        QTest::addColumn<int>("indice");
        QTest::newRow("before the first") << -1;
        QTest::newRow("past the last") << 3;
    }

    void picksOutsideTheListAreIgnored()
    {
        QFETCH(int, indice);
        QObject dono;
        ListaSimplesDe<Bodega> lista(&dono, texto);
        int chamadas = 0;
        lista.setAoEscolher([&](const Bodega &) { ++chamadas; });
        lista.setItens({b1, b2, b3});
        lista.escolher(b1);
        QSignalSpy alterada(lista.controlador(), &ListaSimples::alterada);

        lista.controlador()->escolher(indice);

        QCOMPARE(chamadas, 0);
        QCOMPARE(alterada.count(), 0);
        QCOMPARE(lista.escolhido(), std::optional<Bodega>(b1));
    }

    // The owner's choices and clearing show on the screen but do not come back to the owner.
    void theOwnersChoiceShowsWithoutTheHandler()
    {
        QObject dono;
        ListaSimplesDe<Bodega> lista(&dono, texto);
        int chamadas = 0;
        lista.setAoEscolher([&](const Bodega &) { ++chamadas; });
        lista.setItens({b1, b2, b3});
        QSignalSpy alterada(lista.controlador(), &ListaSimples::alterada);

        lista.escolher(b3);
        QCOMPARE(lista.controlador()->indiceEscolhido(), 2);
        QCOMPARE(lista.controlador()->textoEscolhido(), u"Porão 3"_s);
        QCOMPARE(alterada.count(), 1);

        // The same choice again changes nothing on the screen.
        lista.escolher(b3);
        QCOMPARE(alterada.count(), 1);

        lista.limparEscolha();
        QCOMPARE(lista.escolhido(), std::nullopt);
        QCOMPARE(lista.controlador()->indiceEscolhido(), -1);
        QCOMPARE(lista.controlador()->textoEscolhido(), QString());
        QCOMPARE(alterada.count(), 2);
        QCOMPARE(chamadas, 0);
    }

    // A new list keeps the chosen item chosen wherever it now stands; without it nothing shows as chosen,
    // but the owner's item stays (it may be one the owner chose outside the list).
    void theChoiceFollowsItsItem_data()
    {
        QTest::addColumn<QList<Bodega>>("novos");
        QTest::addColumn<int>("indice");
        QTest::newRow("moved") << QList<Bodega>{b3, b2} << 1;
        QTest::newRow("same place") << QList<Bodega>{b1, b2} << 1;
        QTest::newRow("gone") << QList<Bodega>{b1, b3} << -1;
        QTest::newRow("empty") << QList<Bodega>{} << -1;
    }

    void theChoiceFollowsItsItem()
    {
        QFETCH(QList<Bodega>, novos);
        QFETCH(int, indice);
        QObject dono;
        ListaSimplesDe<Bodega> lista(&dono, texto);
        lista.setItens({b1, b2, b3});
        lista.escolher(b2);

        lista.setItens(novos);

        QCOMPARE(lista.itens(), novos);
        QCOMPARE(lista.controlador()->textos().size(), novos.size());
        QCOMPARE(lista.controlador()->indiceEscolhido(), indice);
        QCOMPARE(lista.escolhido(), std::optional<Bodega>(b2));
    }

    // An item the owner chooses outside the list shows as chosen only in a list that asks for it (a count of 0
    // where the list starts at 1); inside the list, either way, the item's own text.
    void aChoiceOutsideTheListShowsWhereAsked_data()
    {
        QTest::addColumn<bool>("pede");
        QTest::addColumn<Bodega>("escolhida");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("outside, asked") << true << b3 << u"Porão 3"_s;
        QTest::newRow("outside, not asked") << false << b3 << QString();
        QTest::newRow("inside, asked") << true << b2 << u"Porão 2"_s;
    }

    void aChoiceOutsideTheListShowsWhereAsked()
    {
        QFETCH(bool, pede);
        QFETCH(Bodega, escolhida);
        QFETCH(QString, mostrado);
        QObject dono;
        ListaSimplesDe<Bodega> lista(&dono, texto);
        lista.setItens({b1, b2});
        if (pede)
            lista.mostrarEscolhaForaDaLista();
        QSignalSpy alterada(lista.controlador(), &ListaSimples::alterada);
        lista.escolher(escolhida);
        QCOMPARE(lista.controlador()->textoEscolhido(), mostrado);
        QCOMPARE(lista.controlador()->indiceEscolhido(), escolhida == b2 ? 1 : -1);
        QCOMPARE(alterada.count(), mostrado.isEmpty() ? 0 : 1);
        lista.limparEscolha();
        QCOMPARE(lista.controlador()->textoEscolhido(), QString());
    }

    // An owner may answer a pick with a new list (a new trip empties the holds): the handler still gets
    // the item picked.
    void theHandlerMayReplaceTheList()
    {
        QObject dono;
        ListaSimplesDe<Bodega> lista(&dono, texto);
        std::optional<Bodega> recebida;
        lista.setAoEscolher([&](const Bodega &b) {
            lista.setItens({});
            lista.limparEscolha();
            recebida = b;
        });
        lista.setItens({b1, b2});

        lista.controlador()->escolher(0);

        QCOMPARE(recebida, std::optional<Bodega>(b1));
        QVERIFY(lista.controlador()->textos().isEmpty());
    }

    // An empty optional is an item of its own: "no crane" is picked as any crane is.
    void anOptionalItemMayStandForNone()
    {
        QObject dono;
        ListaSimplesDe<std::optional<int>> gruas(&dono, [](const std::optional<int> &g) {
            return g ? u"Guindaste "_s + QString::number(*g) : u"Sem guindaste"_s;
        });
        std::optional<std::optional<int>> recebida;
        gruas.setAoEscolher([&](const std::optional<int> &g) { recebida = g; });
        gruas.setItens({std::nullopt, 1, 2});
        gruas.escolher(std::nullopt);
        QCOMPARE(gruas.controlador()->textoEscolhido(), u"Sem guindaste"_s);

        gruas.controlador()->escolher(2);
        QCOMPARE(recebida, std::optional<std::optional<int>>(2));
        gruas.controlador()->escolher(0);
        QCOMPARE(recebida, std::optional<std::optional<int>>(std::optional<int>()));
        QCOMPARE(gruas.controlador()->indiceEscolhido(), 0);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestListaSimples)
#include "tst_lista_simples.moc"
