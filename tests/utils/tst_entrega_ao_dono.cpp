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

// How the entrega is told what it belongs to.
enum class Forma { Dono, Escolha, EscolhaSemMotivo, Guarda };

EntregaAoDono entregaPara(Dono *dono, Forma forma)
{
    const QString oQue = u"units of invoice 5"_s;
    const QString motivo = u"another invoice is chosen"_s;
    switch (forma) {
    case Forma::Dono:
        return EntregaAoDono(dono, lcEntregaTeste, oQue);
    case Forma::EscolhaSemMotivo:
        return EntregaAoDono(dono, lcEntregaTeste, oQue, dono->escolha);
    case Forma::Guarda:
        return EntregaAoDono(GuardaResposta(dono, &dono->escolha), lcEntregaTeste, oQue, motivo);
    case Forma::Escolha:
        break;
    }
    return EntregaAoDono(dono, lcEntregaTeste, oQue, dono->escolha, motivo);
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
Q_DECLARE_METATYPE(Forma)
Q_DECLARE_METATYPE(std::optional<int>)

class TestEntregaAoDono : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entregaOuDescarta_data()
    {
        QTest::addColumn<Forma>("forma");
        QTest::addColumn<Entretanto>("entretanto");
        QTest::addColumn<std::optional<int>>("valor");
        QTest::addColumn<QStringList>("log");

        const QStringList nada;
        const QStringList seFoi{u"units of invoice 5 dropped: its owner is gone"_s};
        const QStringList velha{u"units of invoice 5 dropped: another invoice is chosen"_s};
        const std::optional<int> sete(7);
        const std::optional<int> nenhum;
        QTest::newRow("owner alive") << Forma::Dono << Entretanto::Nada << sete << nada;
        QTest::newRow("owner gone") << Forma::Dono << Entretanto::DonoSeFoi << nenhum << seFoi;
        // Without a choice, a new choice of the owner's is none of this answer's business.
        QTest::newRow("owner alive, its choice not followed")
            << Forma::Dono << Entretanto::OutraEscolha << sete << nada;
        QTest::newRow("choice current") << Forma::Escolha << Entretanto::Nada << sete << nada;
        QTest::newRow("choice stale") << Forma::Escolha << Entretanto::OutraEscolha << nenhum << velha;
        QTest::newRow("choice stale, no reason given")
            << Forma::EscolhaSemMotivo << Entretanto::OutraEscolha << nenhum
            << QStringList{u"units of invoice 5 dropped: another choice is current"_s};
        // The choice died with its owner: it is not read.
        QTest::newRow("owner of the choice gone") << Forma::Escolha << Entretanto::DonoSeFoi << nenhum << seFoi;
        QTest::newRow("guard taken, current") << Forma::Guarda << Entretanto::Nada << sete << nada;
        QTest::newRow("guard taken, stale") << Forma::Guarda << Entretanto::OutraEscolha << nenhum << velha;
        QTest::newRow("guard taken, owner gone") << Forma::Guarda << Entretanto::DonoSeFoi << nenhum << seFoi;
    }

    void entregaOuDescarta()
    {
        QFETCH(Forma, forma);
        QFETCH(Entretanto, entretanto);
        QFETCH(std::optional<int>, valor);
        QFETCH(QStringList, log);

        auto dono = std::make_unique<Dono>();
        Portao portao;
        Visto visto;
        const CapturaDeLog captura("dromik.teste.entrega");
        auto tarefa = receber(entregaPara(dono.get(), forma), &portao, Fim::Valor, &visto);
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
        auto tarefa = esperar(entregaPara(dono.get(), Forma::Escolha), &portao, &visto);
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
        auto tarefa = receber(entregaPara(dono.get(), Forma::Escolha), &portao, Fim::Excecao, &visto);
        acontecer(entretanto, dono);
        QVERIFY(passarPeloPortao(portao));
        QVERIFY(visto.lancou);
        QVERIFY(!visto.valor);
        QCOMPARE(captura.mensagens(), QStringList());
    }
};

DROMIK_TEST_GUILESS_MAIN(TestEntregaAoDono)
#include "tst_entrega_ao_dono.moc"
