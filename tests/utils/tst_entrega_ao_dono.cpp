// An awaited task's result reaches its owner only while the owner lives and, when asked under a choice, while
// that choice is current; what is dropped is logged under the owner's category, and a task that raises
// raises through it whatever became of the owner.
#include "support/captura_de_log.h"
#include "support/portao.h"
#include "support/programa_de_testes.h"
#include "utils/entrega_ao_dono.h"

#include <QCoroSignal>
#include <QTest>

#include <memory>
#include <optional>
#include <stdexcept>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcEntregaTeste, "dromik.teste.entrega")

// A screen's model: its choice lives and dies with it.
struct Dono : QObject {
    GeracaoEscolha escolha;
};

// What happens while the task is held.
enum class Entretanto { Nada, DonoSeFoi, OutraEscolha };

// How the held task ends once its gate opens.
enum class Fim { Valor, Excecao };

QCoro::Task<int> responder(Portao *portao, Fim fim)
{
    co_await qCoro(portao, &Portao::aberto);
    if (fim == Fim::Excecao)
        throw std::runtime_error("boom");
    co_return 7;
}

QCoro::Task<> pausa(Portao *portao)
{
    co_await qCoro(portao, &Portao::aberto);
}

// What the awaiting side saw.
struct Visto {
    bool terminou = false;
    std::optional<int> valor;
    bool querida = false;
    bool lancou = false;
};

QCoro::Task<> receber(EntregaAoDono entrega, Portao *portao, Fim fim, Visto *visto)
{
    try {
        visto->valor = co_await entrega(responder(portao, fim));
    } catch (const std::runtime_error &) {
        visto->lancou = true;
    }
    visto->terminou = true;
}

QCoro::Task<> esperar(EntregaAoDono entrega, Portao *portao, Visto *visto)
{
    visto->querida = co_await entrega(pausa(portao));
    visto->terminou = true;
}

EntregaAoDono entregaPara(Dono *dono, bool comEscolha, bool comMotivo)
{
    const QString oQue = u"units of invoice 5"_s;
    if (!comEscolha)
        return EntregaAoDono(dono, lcEntregaTeste, oQue);
    if (!comMotivo)
        return EntregaAoDono(dono, lcEntregaTeste, oQue, dono->escolha);
    return EntregaAoDono(dono, lcEntregaTeste, oQue, dono->escolha, u"another invoice is chosen"_s);
}

void acontecer(Entretanto entretanto, std::unique_ptr<Dono> &dono)
{
    if (entretanto == Entretanto::DonoSeFoi)
        dono.reset();
    else if (entretanto == Entretanto::OutraEscolha)
        dono->escolha.avancar();
}

} // namespace

Q_DECLARE_METATYPE(Entretanto)
Q_DECLARE_METATYPE(std::optional<int>)

class TestEntregaAoDono : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entregaOuDescarta_data()
    {
        QTest::addColumn<bool>("comEscolha");
        QTest::addColumn<bool>("comMotivo");
        QTest::addColumn<Entretanto>("entretanto");
        QTest::addColumn<std::optional<int>>("valor");
        QTest::addColumn<QStringList>("log");

        const QStringList nada;
        const QStringList seFoi{u"units of invoice 5 dropped: its owner is gone"_s};
        QTest::newRow("owner alive") << false << false << Entretanto::Nada << std::optional<int>(7) << nada;
        QTest::newRow("owner gone") << false << false << Entretanto::DonoSeFoi << std::optional<int>() << seFoi;
        // Without a choice, a new choice of the owner's is none of this answer's business.
        QTest::newRow("owner alive, its choice not followed")
            << false << false << Entretanto::OutraEscolha << std::optional<int>(7) << nada;
        QTest::newRow("choice current") << true << true << Entretanto::Nada << std::optional<int>(7) << nada;
        QTest::newRow("choice stale") << true << true << Entretanto::OutraEscolha << std::optional<int>()
                                      << QStringList{u"units of invoice 5 dropped: another invoice is chosen"_s};
        QTest::newRow("choice stale, no reason given")
            << true << false << Entretanto::OutraEscolha << std::optional<int>()
            << QStringList{u"units of invoice 5 dropped: another choice is current"_s};
        // The choice died with its owner: it is not read.
        QTest::newRow("owner of the choice gone")
            << true << true << Entretanto::DonoSeFoi << std::optional<int>() << seFoi;
    }

    void entregaOuDescarta()
    {
        QFETCH(bool, comEscolha);
        QFETCH(bool, comMotivo);
        QFETCH(Entretanto, entretanto);
        QFETCH(std::optional<int>, valor);
        QFETCH(QStringList, log);

        auto dono = std::make_unique<Dono>();
        Portao portao;
        Visto visto;
        const CapturaDeLog captura("dromik.teste.entrega");
        auto tarefa = receber(entregaPara(dono.get(), comEscolha, comMotivo), &portao, Fim::Valor, &visto);
        acontecer(entretanto, dono);
        QVERIFY(!visto.terminou);
        QVERIFY(passarPeloPortao(portao));
        QVERIFY(visto.terminou);
        QCOMPARE(visto.valor, valor);
        QCOMPARE(captura.mensagens(), log);
    }

    // A task without a result says whether it is still wanted.
    void semResultado_data()
    {
        QTest::addColumn<Entretanto>("entretanto");
        QTest::addColumn<bool>("querida");

        QTest::newRow("choice current") << Entretanto::Nada << true;
        QTest::newRow("choice stale") << Entretanto::OutraEscolha << false;
        QTest::newRow("owner gone") << Entretanto::DonoSeFoi << false;
    }

    void semResultado()
    {
        QFETCH(Entretanto, entretanto);
        QFETCH(bool, querida);

        auto dono = std::make_unique<Dono>();
        Portao portao;
        Visto visto;
        visto.querida = !querida;
        auto tarefa = esperar(entregaPara(dono.get(), true, true), &portao, &visto);
        acontecer(entretanto, dono);
        QVERIFY(passarPeloPortao(portao));
        QVERIFY(visto.terminou);
        QCOMPARE(visto.querida, querida);
    }

    // The failure of a call reaches the caller even for an owner that is gone: what the caller does with it
    // (a log, the runner's) does not depend on the screen.
    void umaFalhaPassa_data()
    {
        QTest::addColumn<Entretanto>("entretanto");
        QTest::newRow("owner alive") << Entretanto::Nada;
        QTest::newRow("owner gone") << Entretanto::DonoSeFoi;
        QTest::newRow("choice stale") << Entretanto::OutraEscolha;
    }

    void umaFalhaPassa()
    {
        QFETCH(Entretanto, entretanto);

        auto dono = std::make_unique<Dono>();
        Portao portao;
        Visto visto;
        const CapturaDeLog captura("dromik.teste.entrega");
        auto tarefa = receber(entregaPara(dono.get(), true, true), &portao, Fim::Excecao, &visto);
        acontecer(entretanto, dono);
        QVERIFY(passarPeloPortao(portao));
        QVERIFY(visto.lancou);
        QVERIFY(!visto.valor);
        QCOMPARE(captura.mensagens(), QStringList());
    }
};

DROMIK_TEST_GUILESS_MAIN(TestEntregaAoDono)
#include "tst_entrega_ao_dono.moc"
