// The action runner that owns a screen's busy flag: a second start while it runs is refused (or counted, for
// steps that may overlap), the flag clears on every way an action ends, each change is notified, and nothing
// runs on a runner that is gone. An action with a result has it shown as told; a load keeps its state, a
// reload waited for gives its choice's result, a step waits for the load running, and a load left behind
// changes nothing.
#include "components/carga_e_envio/estado_carga.h"
#include "support/captura_de_log.h"
#include "support/fake_ui_port.h"
#include "support/portao.h"
#include "support/programa_de_testes.h"
#include "utils/acao_ocupada.h"

#include <QCoroSignal>
#include <QMetaEnum>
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

// How the held action with a result ends once its gate opens.
enum class Saida { Sucesso, FalhaDoServidor, FalhaSemTexto, Ignorada, Excecao };

QCoro::Task<ResultadoAcao> terminar(Portao *portao, Saida saida)
{
    co_await qCoro(portao, &Portao::aberto);
    switch (saida) {
    case Saida::Sucesso:
        co_return ResultadoAcao::feita();
    case Saida::FalhaDoServidor:
        co_return ResultadoAcao::falha(u"Planejador fora do ar"_s);
    case Saida::FalhaSemTexto:
        co_return ResultadoAcao::falha(std::nullopt);
    case Saida::Ignorada:
        co_return ResultadoAcao::ignorado();
    case Saida::Excecao:
        throw std::runtime_error("boom");
    }
    co_return ResultadoAcao::ignorado();
}

AcaoOcupada::TarefaComResultado acaoComResultado(Portao *portao, Saida saida)
{
    return [portao, saida] { return terminar(portao, saida); };
}

// The same action, telling `terminou` once it has ended.
QCoro::Task<ResultadoAcao> terminarAvisando(Portao *portao, Saida saida, bool *terminou)
{
    ResultadoAcao resultado = co_await terminar(portao, saida);
    *terminou = true;
    co_return resultado;
}

// Keeps what a task with a result gives once it ends.
template<class T> QCoro::Task<> guardar(QCoro::Task<T> tarefa, std::optional<T> *destino)
{
    destino->emplace(co_await std::move(tarefa));
}

// What the clerk was shown, a toast by its colour ("toast verde: ...", "toast vermelho: ...").
QStringList mostrado(const FakeUiPort &ui)
{
    QStringList linhas;
    qsizetype toast = 0;
    for (const QString &evento : ui.eventos) {
        if (!evento.startsWith(u"toast "_s)) {
            linhas << evento;
            continue;
        }
        const Toast &t = ui.toasts.at(toast++);
        linhas << (t.cor.red() > t.cor.green() ? u"toast vermelho: "_s : u"toast verde: "_s) + t.texto;
    }
    return linhas;
}

} // namespace

Q_DECLARE_METATYPE(Fim)
Q_DECLARE_METATYPE(Saida)
Q_DECLARE_METATYPE(Desfecho::Falha)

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

    // "Question, then send, then outcome" on one runner: the phase follows the action and is free again
    // however it ends, before the busy flag's change is told; outside an action, or on a counted runner,
    // moving the phase changes nothing.
    void followsThePhasesOfAnAction_data()
    {
        QTest::addColumn<Fim>("fim");
        QTest::newRow("work done") << Fim::Feito;
        QTest::newRow("refusal") << Fim::Recusa;
        QTest::newRow("exception") << Fim::Excecao;
    }

    void followsThePhasesOfAnAction()
    {
        QFETCH(Fim, fim);
        AcaoOcupada runner;
        QStringList visto; // each phase as the screen would read it on a change
        const auto ler = [&runner, &visto] {
            const QString nome = QString::fromLatin1(
                QMetaEnum::fromType<AcaoOcupada::Fase>().valueToKey(static_cast<int>(runner.fase())));
            visto << (runner.etapa().isEmpty() ? nome : nome + u':' + runner.etapa())
                    + (runner.enviando() ? u" (sending)"_s : QString());
        };
        connect(&runner, &AcaoOcupada::faseChanged, &runner, ler);
        connect(&runner, &AcaoOcupada::ocupadaChanged, &runner,
                [&] { visto << (runner.ocupada() ? u"busy"_s : u"idle, "_s + visto.constLast()); });

        runner.passarA(AcaoOcupada::Fase::enviando); // nothing runs yet
        QCOMPARE(runner.fase(), AcaoOcupada::Fase::livre);

        Portao pergunta;
        Portao envio;
        int passos = 0;
        auto tarefa = runner.aguardar("question, then send", [&]() -> QCoro::Task<> {
            runner.passarA(AcaoOcupada::Fase::perguntando);
            co_await qCoro(&pergunta, &Portao::aberto);
            runner.passarA(AcaoOcupada::Fase::enviando);
            co_await acao(&envio, fim, &passos)();
            runner.passarAEtapa(u"recarregando"_s);
        });
        QCOMPARE(runner.fase(), AcaoOcupada::Fase::perguntando);
        QVERIFY(passarPeloPortao(pergunta));
        QVERIFY(runner.enviando());
        envio.abrir();
        QTRY_VERIFY(tarefa.isReady());

        QStringList esperado{u"trabalhando"_s, u"busy"_s, u"perguntando"_s, u"enviando (sending)"_s};
        if (fim != Fim::Excecao) // the exception leaves the action before its last step
            esperado << u"etapa:recarregando"_s;
        esperado << u"livre"_s << u"idle, livre"_s;
        QCOMPARE(visto, esperado);

        runner.passarAEtapa(u"late"_s); // a step that outlived its action
        QCOMPARE(runner.fase(), AcaoOcupada::Fase::livre);
        QVERIFY(runner.etapa().isEmpty());

        AcaoOcupada contada(nullptr, AcaoOcupada::Sobreposicao::contada);
        const auto passo = contada.passo();
        contada.passarA(AcaoOcupada::Fase::enviando);
        QCOMPARE(contada.fase(), AcaoOcupada::Fase::livre);
    }

    // Steps that may overlap all run; the flag clears when the last one ends, notified once each way.
    void countsStepsThatMayOverlap()
    {
        AcaoOcupada runner(nullptr, AcaoOcupada::Sobreposicao::contada);
        QSignalSpy mudou(&runner, &AcaoOcupada::ocupadaChanged);
        Portao primeiro;
        Portao segundo;
        int passos = 0;
        QVERIFY(runner.executar("first", acao(&primeiro, Fim::Feito, &passos)));
        QVERIFY(runner.executar("second", acao(&segundo, Fim::Excecao, &passos)));
        QCOMPARE(passos, 2);

        segundo.abrir();
        QVERIFY(runner.ocupada()); // the first still runs
        primeiro.abrir();
        QTRY_VERIFY(!runner.ocupada());
        QCOMPARE(mudou.count(), 2);
    }

    void showsTheOutcome_data()
    {
        QTest::addColumn<Saida>("saida");
        QTest::addColumn<Desfecho::Falha>("forma");
        QTest::addColumn<QStringList>("esperado");
        const QString geral = textoFalhaGeral();
        const QString alerta = u"som "_s + UiPort::somAlerta;
        QTest::newRow("success with a text")
            << Saida::Sucesso << Desfecho::Falha::toast << QStringList{u"toast verde: Feito."_s};
        QTest::newRow("the server's refusal") << Saida::FalhaDoServidor << Desfecho::Falha::toast
                                              << QStringList{u"toast vermelho: Planejador fora do ar"_s};
        QTest::newRow("a failure without a text")
            << Saida::FalhaSemTexto << Desfecho::Falha::toast << QStringList{u"toast vermelho: "_s + geral};
        QTest::newRow("an exception") << Saida::Excecao << Desfecho::Falha::toast
                                      << QStringList{u"toast vermelho: "_s + geral};
        QTest::newRow("ignored: nothing") << Saida::Ignorada << Desfecho::Falha::toast << QStringList{};
        QTest::newRow("the server's refusal as an alert")
            << Saida::FalhaDoServidor << Desfecho::Falha::alerta
            << QStringList{alerta, u"mensagem Falha ao Enviar: Planejador fora do ar"_s};
        QTest::newRow("an exception as an alert") << Saida::Excecao << Desfecho::Falha::alerta
                                                  << QStringList{alerta, u"mensagem Falha ao Enviar: "_s + geral};
        QTest::newRow("success, whatever the failure's form")
            << Saida::Sucesso << Desfecho::Falha::alerta << QStringList{u"toast verde: Feito."_s};
    }

    // Shown once the flag cleared, so the clerk may act on it at once.
    void showsTheOutcome()
    {
        QFETCH(Saida, saida);
        QFETCH(Desfecho::Falha, forma);
        QFETCH(QStringList, esperado);
        FakeUiPort ui;
        AcaoOcupada runner;
        Portao portao;
        bool mostradoAntesDeLiberar = true;
        QVERIFY(runner.executar(
            "send", acaoComResultado(&portao, saida), &ui,
            Desfecho{.textoSucesso = u"Feito."_s, .falha = forma, .tituloFalha = u"Falha ao Enviar"_s}));
        QVERIFY(ui.eventos.isEmpty());
        QVERIFY(!runner.executar("send again", acaoComResultado(&portao, saida), &ui)); // refused while busy

        QSignalSpy mudou(&runner, &AcaoOcupada::ocupadaChanged);
        QObject::connect(&runner, &AcaoOcupada::ocupadaChanged, &runner,
                         [&] { mostradoAntesDeLiberar = !ui.eventos.isEmpty(); });
        portao.abrir();
        QTRY_VERIFY(!runner.ocupada());
        QCOMPARE(mostrado(ui), esperado);
        QVERIFY(!mostradoAntesDeLiberar);
    }

    void aSuccessWithoutATextSaysNothing()
    {
        FakeUiPort ui;
        AcaoOcupada runner;
        Portao portao;
        QVERIFY(runner.executar("send", acaoComResultado(&portao, Saida::Sucesso), &ui));
        portao.abrir();
        QTRY_VERIFY(!runner.ocupada());
        QVERIFY(ui.eventos.isEmpty());
    }

    void nothingIsShownOnceTheOwnerIsGone()
    {
        FakeUiPort ui;
        auto dono = std::make_unique<QObject>();
        auto *runner = new AcaoOcupada(dono.get());
        Portao portao;
        bool terminou = false;
        QVERIFY(runner->executar(
            "send", [&] { return terminarAvisando(&portao, Saida::FalhaDoServidor, &terminou); }, &ui));
        dono.reset();
        portao.abrir();
        QTRY_VERIFY(terminou); // the failure is in: what the runner does with it follows at once
        QVERIFY(ui.eventos.isEmpty());
    }

    // A load: running, then failed or not; the retry runs it again and clears the failure while it runs; a
    // failure is told as a toast; a second load while one runs is refused.
    void aLoadKeepsItsState()
    {
        FakeUiPort ui;
        QObject dono;
        Portao portao;
        QList<Saida> saidas{Saida::FalhaDoServidor, Saida::Excecao, Saida::Sucesso};
        int cargas = 0;
        auto *estado = new EstadoCarga(
            u"lists"_s,
            [&] {
                ++cargas;
                return terminar(&portao, saidas.takeFirst());
            },
            &ui, &dono);
        QSignalSpy mudou(estado, &EstadoCarga::mudou);

        QVERIFY(estado->carregar());
        QVERIFY(estado->carregando());
        QVERIFY(!estado->carregar());
        QCOMPARE(cargas, 1);
        portao.abrir();
        QTRY_VERIFY(!estado->carregando());
        QVERIFY(estado->falhou());
        QCOMPARE(mostrado(ui), QStringList{u"toast vermelho: Planejador fora do ar"_s});

        estado->tentarDeNovo();
        QVERIFY(estado->carregando());
        QVERIFY(!estado->falhou());
        portao.abrir();
        QTRY_VERIFY(!estado->carregando());
        QVERIFY(estado->falhou()); // an exception is a failure too

        auto aguardada = estado->aguardar();
        portao.abrir();
        QTRY_VERIFY(aguardada.isReady());
        QVERIFY(!estado->falhou());
        QCOMPARE(cargas, 3);
        QVERIFY(mudou.count() >= 6);
    }

    // A reload waited for: a later choice's reload takes over, so the earlier one comes back ignored, shows
    // nothing and leaves the state loading; the later one's end is shown and ends the load.
    void aReloadWaitedForBelongsToItsChoice()
    {
        FakeUiPort ui;
        QObject dono;
        Portao primeiro;
        Portao segundo;
        auto *estado = new EstadoCarga(u"trip"_s, {}, &ui, &dono);

        std::optional<ResultadoAcao> antiga;
        std::optional<ResultadoAcao> nova;
        auto primeira = guardar(
            estado->recarregarEAguardar([&] { return terminar(&primeiro, Saida::FalhaDoServidor); }), &antiga);
        QVERIFY(estado->carregando());
        auto segunda
            = guardar(estado->recarregarEAguardar([&] { return terminar(&segundo, Saida::FalhaDoServidor); }), &nova);
        primeiro.abrir();
        QTRY_VERIFY(antiga);
        QVERIFY(antiga->ignorada);
        QVERIFY(estado->carregando());
        QVERIFY(!estado->falhou());
        QVERIFY(ui.eventos.isEmpty());

        segundo.abrir();
        QTRY_VERIFY(nova);
        QVERIFY(!nova->sucesso && !nova->ignorada);
        QVERIFY(!estado->carregando());
        QVERIFY(estado->falhou());
        QCOMPARE(mostrado(ui), QStringList{u"toast vermelho: Planejador fora do ar"_s});
    }

    // A load running when its choice is cleared (or a newer load starts) ends unseen: the state stays as the
    // stop or the newer load left it, nothing is shown, and the drop is logged under the runner's category.
    void aLoadLeftBehindChangesNothing_data()
    {
        QTest::addColumn<bool>("parar"); // else a newer load takes over
        QTest::addColumn<bool>("carregando");
        QTest::newRow("stopped") << true << false;
        QTest::newRow("a newer load") << false << true;
    }

    void aLoadLeftBehindChangesNothing()
    {
        QFETCH(bool, parar);
        QFETCH(bool, carregando);
        FakeUiPort ui;
        QObject dono;
        Portao primeiro;
        Portao segundo;
        auto *estado = new EstadoCarga(u"trip"_s, {}, &ui, &dono);
        const CapturaDeLog log("dromik.acao");

        estado->recarregar([&] { return terminar(&primeiro, Saida::FalhaDoServidor); });
        if (parar)
            estado->parar();
        else
            estado->recarregar([&] { return terminar(&segundo, Saida::Sucesso); });
        primeiro.abrir();
        QTRY_COMPARE(log.linhas().filter(u"dromik.acao:"_s),
                     QStringList{u"dromik.acao: trip dropped: a newer load took over"_s});
        QCOMPARE(estado->carregando(), carregando);
        QVERIFY(!estado->falhou());
        QVERIFY(ui.eventos.isEmpty());
        segundo.abrir();
    }

    // A step that depends on a load still running waits for that very run: nothing is asked twice, and every
    // step waiting gets the run's end: false when it failed, or when a stop, a newer load or the owner's end
    // left it behind.
    void aStepWaitsForTheLoadRunning_data()
    {
        QTest::addColumn<Saida>("saida");
        QTest::addColumn<QString>("enquantoCarrega");
        QTest::addColumn<bool>("garantida");
        QTest::newRow("it loads") << Saida::Sucesso << QString() << true;
        QTest::newRow("it fails") << Saida::FalhaDoServidor << QString() << false;
        QTest::newRow("it raises") << Saida::Excecao << QString() << false;
        QTest::newRow("stopped") << Saida::Sucesso << u"parar"_s << false;
        QTest::newRow("a newer load") << Saida::Sucesso << u"recarregar"_s << false;
        QTest::newRow("the owner gone") << Saida::Sucesso << u"dono"_s << false;
    }

    void aStepWaitsForTheLoadRunning()
    {
        QFETCH(Saida, saida);
        QFETCH(QString, enquantoCarrega);
        QFETCH(bool, garantida);
        FakeUiPort ui;
        auto dono = std::make_unique<QObject>();
        Portao portao;
        Portao outro;
        int cargas = 0;
        auto *estado = new EstadoCarga(
            u"lists"_s,
            [&] {
                ++cargas;
                return terminar(&portao, saida);
            },
            &ui, dono.get());
        QVERIFY(estado->carregar());

        std::optional<bool> primeira;
        std::optional<bool> segunda;
        auto a = guardar(estado->garantir(), &primeira);
        auto b = guardar(estado->garantir(), &segunda);
        QCOMPARE(cargas, 1);
        if (enquantoCarrega == u"parar")
            estado->parar();
        else if (enquantoCarrega == u"recarregar")
            estado->recarregar([&] { return terminar(&outro, Saida::Sucesso); });
        else if (enquantoCarrega == u"dono")
            dono.reset();
        QVERIFY(!primeira && !segunda);

        portao.abrir();
        QTRY_VERIFY(primeira && segunda);
        QCOMPARE(*primeira, garantida);
        QCOMPARE(*segunda, garantida);
        QCOMPARE(cargas, 1);
        outro.abrir();
    }

    void aLoadWhoseOwnerIsGoneEndsQuietly()
    {
        FakeUiPort ui;
        auto dono = std::make_unique<QObject>();
        Portao portao;
        bool terminou = false;
        auto *estado = new EstadoCarga(
            u"lists"_s, [&] { return terminarAvisando(&portao, Saida::FalhaDoServidor, &terminou); }, &ui, dono.get());
        QVERIFY(estado->carregar());
        dono.reset();
        portao.abrir();
        QTRY_VERIFY(terminou); // the failure is in: what the load does with it follows at once
        QVERIFY(ui.eventos.isEmpty());
    }
};

DROMIK_TEST_GUILESS_MAIN(TestAcaoOcupada)
#include "tst_acao_ocupada.moc"
