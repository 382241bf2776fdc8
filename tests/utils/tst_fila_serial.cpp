// The serial job queue: one job at a time in the order added, a failing job does not stop the next, a job
// waiting its turn never starts once the queue is gone, and the action runner's guarantees.
#include "support/api_de_teste.h"
#include "support/programa_de_testes.h"
#include "utils/acao_tela.h"
#include "utils/fila_serial.h"
#include "utils/guarda_resposta.h"

#include <QCoroTimer>
#include <QTest>
#include <QTimer>

#include <memory>
#include <stdexcept>

using namespace dromik;
using namespace dromik::testing;
using namespace std::chrono_literals;

namespace {

QCoro::Task<> esperar(std::chrono::milliseconds tempo)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(tempo);
    co_await timer;
}

} // namespace

class TestFilaSerial : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void jobsRunOneAtATimeInOrder()
    {
        FilaSerial fila;
        QStringList log;
        int emCurso = 0;
        int maximo = 0;
        const auto job = [&](QString nome, std::chrono::milliseconds tempo) {
            return [&, nome, tempo]() -> QCoro::Task<> {
                ++emCurso;
                maximo = std::max(maximo, emCurso);
                log << nome + QStringLiteral(" start");
                co_await esperar(tempo);
                log << nome + QStringLiteral(" end");
                --emCurso;
            };
        };
        // The first job is the slowest: were they run side by side, the others would end first.
        auto a = fila.executar(job(QStringLiteral("a"), 60ms));
        auto b = fila.executar(job(QStringLiteral("b"), 1ms));
        auto c = fila.executar(job(QStringLiteral("c"), 1ms));
        QCOMPARE(fila.pendentes(), quint64(3));
        aguardar(std::move(c));
        QCOMPARE(log, (QStringList{"a start", "a end", "b start", "b end", "c start", "c end"}));
        QCOMPARE(maximo, 1);
        QCOMPARE(fila.pendentes(), quint64(0));
    }

    void aJobWhoseTurnIsUpStartsAtOnce()
    {
        FilaSerial fila;
        bool comecou = false;
        auto tarefa = fila.executar([&]() -> QCoro::Task<> {
            comecou = true;
            co_return;
        });
        QVERIFY(comecou); // no turn of the event loop in between
    }

    void aFailingJobDoesNotStopTheNext()
    {
        FilaSerial fila;
        bool segundo = false;
        auto primeiro = fila.executar([]() -> QCoro::Task<> {
            co_await esperar(1ms);
            throw std::runtime_error("boom");
        });
        aguardar(fila.executar([&]() -> QCoro::Task<> {
            segundo = true;
            co_return;
        }));
        QVERIFY(segundo);
    }

    void waitingJobsEndWithoutStartingOnceTheQueueIsGone()
    {
        auto fila = std::make_unique<FilaSerial>();
        bool segundo = false;
        auto primeiro = fila->executar([]() -> QCoro::Task<> { co_await esperar(20ms); });
        auto outro = fila->executar([&]() -> QCoro::Task<> {
            segundo = true;
            co_return;
        });
        fila.reset();
        QVERIFY(outro.isReady()); // ended at once, not left suspended
        QTRY_VERIFY(primeiro.isReady()); // the first job ran on to its end without the queue
        QVERIFY(!segundo);
    }

    void theActionRunnerAlwaysEndsTheAction()
    {
        QObject dono;
        int fim = 0;
        aguardar(executarAcao(
            &dono, "failing",
            []() -> QCoro::Task<> {
                throw std::runtime_error("boom");
                co_return;
            },
            [&] { ++fim; }));
        QCOMPARE(fim, 1);

        // An owner gone during the action: the end step is not run on it.
        auto vivo = std::make_unique<QObject>();
        bool acabou = false;
        lancarEmSegundoPlano(
            vivo.get(), "slow",
            [&]() -> QCoro::Task<> {
                co_await esperar(20ms);
                acabou = true;
            },
            [&] { ++fim; });
        vivo.reset();
        QTRY_VERIFY(acabou); // the end step, were it run, follows at once
        QCOMPARE(fim, 1);
    }

    void theAnswerGuardTellsAliveAndCurrent()
    {
        auto dono = std::make_unique<QObject>();
        GeracaoEscolha escolha;
        const GuardaResposta guarda(dono.get(), &escolha);
        QVERIFY(guarda.atual());
        escolha.avancar();
        QVERIFY(guarda.vivo());
        QVERIFY(!guarda.atual());
        const GuardaResposta semEscolha(dono.get());
        QVERIFY(semEscolha);
        dono.reset();
        QVERIFY(!semEscolha.vivo());
    }
};

DROMIK_TEST_GUILESS_MAIN(TestFilaSerial)
#include "tst_fila_serial.moc"
