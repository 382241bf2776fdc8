// The action runner that owns a screen's busy flag: a second start while it runs is refused, the flag
// clears on every way an action ends, each change is notified, and nothing runs on a runner that is gone.
#include "support/portao.h"
#include "utils/acao_ocupada.h"

#include <QCoroSignal>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <stdexcept>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

// How the held action ends once its gate opens.
enum class Fim { Feito, Recusa, Excecao, OutraExcecao };

// An action that waits for its gate, then ends as told; `passos` counts the steps it reached.
AcaoOcupada::Tarefa acao(Portao *portao, Fim fim, int *passos)
{
    return [portao, fim, passos]() -> QCoro::Task<> {
        ++*passos;
        co_await qCoro(portao, &Portao::aberto);
        if (fim == Fim::Recusa)
            co_return; // told the clerk no and stopped: an early end like any other
        if (fim == Fim::Excecao)
            throw std::runtime_error("boom");
        if (fim == Fim::OutraExcecao)
            throw 42;
        ++*passos;
    };
}

} // namespace

Q_DECLARE_METATYPE(Fim)

class TestAcaoOcupada : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusesAStartWhileBusy()
    {
        AcaoOcupada runner;
        Portao primeiro;
        int passosPrimeiro = 0;
        int passosSegundo = 0;
        QVERIFY(runner.executar("first", acao(&primeiro, Fim::Feito, &passosPrimeiro)));
        QVERIFY(runner.ocupada());

        Portao segundo;
        QVERIFY(!runner.executar("second", acao(&segundo, Fim::Feito, &passosSegundo)));
        auto esperado = runner.aguardar("second, waited for", acao(&segundo, Fim::Feito, &passosSegundo));
        QVERIFY(esperado.isReady()); // refused at once, not queued
        QCOMPARE(passosSegundo, 0);

        primeiro.abrir();
        QTRY_COMPARE(passosPrimeiro, 2);
        QVERIFY(!runner.ocupada());

        // Once over, the action may start again.
        QVERIFY(runner.executar("again", acao(&segundo, Fim::Feito, &passosSegundo)));
        segundo.abrir();
        QTRY_COMPARE(passosSegundo, 2);
        QVERIFY(!runner.ocupada());
    }

    void clearsTheFlagHoweverTheActionEnds_data()
    {
        QTest::addColumn<Fim>("fim");
        QTest::addColumn<bool>("falhou");
        QTest::newRow("work done") << Fim::Feito << false;
        QTest::newRow("refusal") << Fim::Recusa << false;
        QTest::newRow("exception") << Fim::Excecao << true;
        QTest::newRow("exception of no standard type") << Fim::OutraExcecao << true;
    }

    void clearsTheFlagHoweverTheActionEnds()
    {
        QFETCH(Fim, fim);
        QFETCH(bool, falhou);
        AcaoOcupada runner;
        QSignalSpy mudou(&runner, &AcaoOcupada::ocupadaChanged);
        Portao portao;
        int passos = 0;
        QStringList ordem; // the failure step runs while the flag is still set
        auto tarefa = runner.aguardar("action", acao(&portao, fim, &passos),
                                      [&] { ordem << (runner.ocupada() ? u"busy"_s : u"idle"_s); });
        QVERIFY(runner.ocupada());
        QCOMPARE(mudou.count(), 1);

        portao.abrir(); // nothing of the action reaches the caller
        QTRY_VERIFY(tarefa.isReady());
        QVERIFY(!runner.ocupada());
        QCOMPARE(mudou.count(), 2);
        QCOMPARE(ordem, falhou ? QStringList{u"busy"_s} : QStringList{});
    }

    void anActionDoneBeforeItsFirstWaitStillClears()
    {
        AcaoOcupada runner;
        QSignalSpy mudou(&runner, &AcaoOcupada::ocupadaChanged);
        QVERIFY(runner.executar("at once", []() -> QCoro::Task<> { co_return; }));
        QVERIFY(!runner.ocupada());
        QCOMPARE(mudou.count(), 2);
    }

    void nothingRunsOnARunnerThatIsGone()
    {
        auto runner = std::make_unique<AcaoOcupada>();
        Portao portao;
        int passos = 0;
        bool avisado = false;
        auto tarefa = runner->aguardar("held", acao(&portao, Fim::Excecao, &passos), [&] { avisado = true; });
        runner.reset(); // the screen closed meanwhile
        portao.abrir();
        QTRY_VERIFY(tarefa.isReady());
        QVERIFY(!avisado);
    }
};

QTEST_GUILESS_MAIN(TestAcaoOcupada)
#include "tst_acao_ocupada.moc"
