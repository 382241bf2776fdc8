// The steps that complete an accepted write, against the fake back end with the recording UI port: they go
// out in order, one after the other; a refused one is logged and told in a red toast that names the
// operation, and the next one still goes; a step with nothing more to do ends the operation quietly. A write
// run with its steps as one piece starts them from its answer, before its caller goes on and whether or not
// the caller is still there; it is out under its records until its last step, and a second one on a record
// goes only after it. A reason that came as an object is told by its message.
#include "api/api_importacao.h"
#include "components/carga_e_envio/conclusao_da_operacao.h"
#include "components/carga_e_envio/fechamento_da_janela.h"
#include "support/captura_de_log.h"
#include "support/modelo_de_teste.h"
#include "support/programa_de_testes.h"
#include "utils/carregado.h"
#include "utils/entrega_ao_dono.h"
#include "utils/logging.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <stdexcept>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

const char *const primeiro = "/planejador/api/Importacao/RegistraDescarga/1/true";
const char *const segundo = "/planejador/api/Importacao/RegistraDescarga/2/true";
const char *const terceiro = "/planejador/api/Importacao/RegistraDescarga/3/true";

using Seguir = ConclusaoDaOperacao::Seguir;

// A step that registers the discharge of consignment `id` and then says `seguir`; with `semCarga`, a lookup it
// needs failed once the registration was answered.
ConclusaoDaOperacao::Passo registro(Api &api, qint64 id, Seguir seguir = Seguir::sim, bool semCarga = false)
{
    return {.nome = u"registration %1"_s.arg(id),
            .executar = [api = &api, id, seguir, semCarga]() -> QCoro::Task<Seguir> {
                const QString resposta = co_await api->importacao().RegistraDescargaImportacao(id);
                ConclusaoDaOperacao::exigirOk(resposta);
                if (semCarga)
                    throw FalhaDeCarga("the test's list");
                co_return seguir;
            }};
}

// A caller as a screen is: it hands what it makes of the write's answer on through its guard only, and notes
// which calls were on their way when it went on.
QCoro::Task<> chamar(QObject *dono, AmbienteDeModelo *amb, bool falhaAposEscrita, std::shared_ptr<QStringList> visto)
{
    Api *api = &amb->cliente.api;
    const EntregaAoDono entrega(dono, lcConclusao, u"answer of the test's write"_s);
    std::function<QCoro::Task<QString>()> escrita = [api, falhaAposEscrita]() -> QCoro::Task<QString> {
        const QString resposta = co_await api->importacao().RegistraDescargaImportacao(1);
        if (falhaAposEscrita)
            throw std::runtime_error("the test's write could not read its answer");
        co_return resposta;
    };
    std::function<QList<ConclusaoDaOperacao::Passo>(const QString &)> seguintes = [api](const QString &resposta) {
        return resposta == u"OK"_s ? QList<ConclusaoDaOperacao::Passo>{registro(*api, 2)}
                                   : QList<ConclusaoDaOperacao::Passo>();
    };
    std::optional<QString> resposta;
    try {
        resposta = co_await entrega(ConclusaoDaOperacao::escrever<QString>(
            *api, &amb->ui, [] { return u"o registro de teste"_s; }, {OperacoesEmCurso::remessa(1)}, escrita,
            seguintes));
    } catch (const std::runtime_error &) {
        *visto << u"raised"_s;
        co_return;
    }
    if (resposta)
        *visto << *resposta + u" | on their way: "_s + amb->pedidosNoAr().join(u", "_s);
}

// The steps run as iniciar() runs them, with word of their end: until then a step that should not have run
// may still go out.
QCoro::Task<> ateOFim(QCoro::Task<> passos, bool *terminou)
{
    co_await std::move(passos);
    *terminou = true;
}

} // namespace

class TestConclusaoDaOperacao : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AmbienteDeModelo> m_amb;

    [[nodiscard]] QStringList escritas() const
    {
        QStringList caminhos;
        for (const fake::RecordedRequest &r : m_amb->servidor.requests())
            caminhos << QString::fromStdString(r.path());
        return caminhos;
    }

private Q_SLOTS:
    void init() { m_amb = std::make_unique<AmbienteDeModelo>(); }
    void cleanup() { m_amb.reset(); }

    void theStepsGoInOrderAndARefusalIsToldByName_data()
    {
        QTest::addColumn<QString>("respostaDoPrimeiro"); // its status is 400 unless "OK"
        QTest::addColumn<bool>("primeiroPara"); // the first step has nothing more to do after it
        QTest::addColumn<bool>("semCarga"); // a lookup the first step needs fails
        QTest::addColumn<QStringList>("esperadas");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<int>("avisos"); // warning lines logged under dromik.conclusao

        const QStringList ambas{QString::fromLatin1(primeiro), QString::fromLatin1(segundo)};
        QTest::newRow("both accepted") << u"OK"_s << false << false << ambas << QStringList() << 0;
        QTest::newRow("the first refused, the second still goes")
            << u"Remessa bloqueada"_s << false << false << ambas
            << QStringList{u"vermelho 5000: Não foi possível concluir o registro de teste: Remessa bloqueada"_s} << 1;
        QTest::newRow("a lookup of the first failed: told in the clerk's words, the second still goes")
            << u"OK"_s << false << true << ambas
            << QStringList{u"vermelho 5000: Não foi possível concluir o registro de teste: Falha ao carregar os dados."_s}
            << 1;
        QTest::newRow("the first has nothing more to do")
            << u"OK"_s << true << false << QStringList{QString::fromLatin1(primeiro)} << QStringList() << 0;
    }

    void theStepsGoInOrderAndARefusalIsToldByName()
    {
        QFETCH(QString, respostaDoPrimeiro);
        QFETCH(bool, primeiroPara);
        QFETCH(bool, semCarga);
        QFETCH(QStringList, esperadas);
        QFETCH(QStringList, toasts);
        QFETCH(int, avisos);
        const int status = respostaDoPrimeiro == u"OK" ? 200 : 400;
        auto segura = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("POST", primeiro,
                                 fake::heldUntilReleased(textReply(respostaDoPrimeiro.toStdString(), status), segura));
        m_amb->servidor.setReply("POST", segundo, textReply("OK"));
        const CapturaDeLog log;

        bool terminou = false;
        auto passos
            = ateOFim(ConclusaoDaOperacao::executar(
                          &m_amb->cliente.api, &m_amb->ui, [] { return u"o registro de teste"_s; },
                          {registro(m_amb->cliente.api, 1, primeiroPara ? Seguir::parar : Seguir::sim, semCarga),
                           registro(m_amb->cliente.api, 2)}),
                      &terminou);
        // The second waits for the first's answer.
        QTRY_COMPARE(m_amb->pedidosNoAr(), QStringList{u"/planejador/api/Importacao/RegistraDescarga/1/true"_s});
        QTRY_COMPARE(escritas(), QStringList{QString::fromLatin1(primeiro)});
        segura->release();
        QTRY_VERIFY(terminou);
        QCOMPARE(escritas(), esperadas);
        QCOMPARE(m_amb->pedidosNoAr(), QStringList());

        QCOMPARE(m_amb->ui.toastsPorCor(), toasts);
        const QStringList falhas
            = log.linhas().filter(u"dromik.conclusao: o registro de teste - registration 1 failed"_s);
        QCOMPARE(falhas.size(), avisos);
    }

    // The write goes out and is held; the caller waits, or is gone by the answer. An accepted write starts its
    // step before the caller goes on, and without the caller all the same; a refusal or a write that raises
    // starts none, and what it raised reaches a caller still there.
    void aWriteStartsItsStepsWhateverBecameOfItsCaller_data()
    {
        QTest::addColumn<QString>("resposta"); // its status is 400 unless "OK"
        QTest::addColumn<bool>("falhaAposEscrita");
        QTest::addColumn<bool>("chamadorSai");
        QTest::addColumn<QStringList>("esperadas");
        QTest::addColumn<QStringList>("visto");

        const QStringList ambas{QString::fromLatin1(primeiro), QString::fromLatin1(segundo)};
        const QString noAr = u"OK | on their way: "_s + QString::fromLatin1(segundo);
        QTest::newRow("accepted: the step is on its way when the caller goes on")
            << u"OK"_s << false << false << ambas << QStringList{noAr};
        QTest::newRow("accepted, the caller gone: the step goes all the same")
            << u"OK"_s << false << true << ambas << QStringList();
        QTest::newRow("refused: no step")
            << u"Remessa bloqueada"_s << false << false << QStringList{QString::fromLatin1(primeiro)}
            << QStringList{u"Remessa bloqueada | on their way: "_s};
        QTest::newRow("the write raises: the caller hears it, no step")
            << u"OK"_s << true << false << QStringList{QString::fromLatin1(primeiro)} << QStringList{u"raised"_s};
    }

    void aWriteStartsItsStepsWhateverBecameOfItsCaller()
    {
        QFETCH(QString, resposta);
        QFETCH(bool, falhaAposEscrita);
        QFETCH(bool, chamadorSai);
        QFETCH(QStringList, esperadas);
        QFETCH(QStringList, visto);
        auto segura = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply(
            "POST", primeiro,
            fake::heldUntilReleased(textReply(resposta.toStdString(), resposta == u"OK" ? 200 : 400), segura));
        m_amb->servidor.setReply("POST", segundo, textReply("OK"));
        auto dono = std::make_unique<QObject>();
        auto vistoPeloChamador = std::make_shared<QStringList>();

        bool terminou = false;
        auto chamada = [](QObject *dono, AmbienteDeModelo *amb, bool falha, std::shared_ptr<QStringList> visto,
                          bool *terminou) -> QCoro::Task<> {
            co_await chamar(dono, amb, falha, std::move(visto));
            *terminou = true;
        };
        QCoro::Task<> tarefa = chamada(dono.get(), m_amb.get(), falhaAposEscrita, vistoPeloChamador, &terminou);
        QTRY_COMPARE(escritas(), QStringList{QString::fromLatin1(primeiro)});
        if (chamadorSai)
            dono.reset();
        segura->release();
        QTRY_VERIFY(terminou);
        QTRY_COMPARE(m_amb->pedidosNoAr(), QStringList());
        QCOMPARE(escritas(), esperadas);
        QCOMPARE(*vistoPeloChamador, visto);
        QVERIFY(m_amb->ui.toasts.isEmpty());
    }

    // The first write on consignment 1 is held, its caller (a screen) gone; a second caller on the same record,
    // and one on another, start meanwhile. The second on the record waits for the first's write and its step, and
    // a screen waiting for the record hears of its end only then; the other record's goes at once.
    void writesOnOneRecordGoOneAfterTheOther()
    {
        auto segura = std::make_shared<fake::ReplyHold>();
        m_amb->servidor.setReply("POST", primeiro, fake::heldUntilReleased(textReply("OK"), segura));
        m_amb->servidor.setReply("POST", segundo, textReply("OK"));
        m_amb->servidor.setReply("POST", terceiro, textReply("OK"));
        Api &api = m_amb->cliente.api;
        OperacoesEmCurso &emCurso = OperacoesEmCurso::doCliente(api);
        const auto nome = [] { return u"o registro de teste"_s; };
        const auto escrita = [&api](qint64 id) {
            return std::function<QCoro::Task<QString>()>(
                [&api, id] { return api.importacao().RegistraDescargaImportacao(id); });
        };
        const auto passo = [&api](qint64 id) {
            return std::function<QList<ConclusaoDaOperacao::Passo>(const QString &)>(
                [&api, id](const QString &) { return QList<ConclusaoDaOperacao::Passo>{registro(api, id)}; });
        };
        const std::function<QList<ConclusaoDaOperacao::Passo>(const QString &)> nenhum
            = [](const QString &) { return QList<ConclusaoDaOperacao::Passo>(); };

        auto dono = std::make_unique<QObject>();
        auto visto = std::make_shared<QStringList>();
        const auto chamar = [](QObject *dono, QCoro::Task<QString> tarefa, std::shared_ptr<QStringList> visto,
                               QString nome) -> QCoro::Task<> {
            const EntregaAoDono entrega(dono, lcConclusao, nome);
            if (const std::optional<QString> resposta = co_await entrega(std::move(tarefa)))
                *visto << nome + u": "_s + *resposta;
        };
        auto primeira = chamar(dono.get(),
                               ConclusaoDaOperacao::escrever<QString>(
                                   api, &m_amb->ui, nome, {OperacoesEmCurso::remessa(1)}, escrita(1), passo(2)),
                               visto, u"first"_s);
        QTRY_COMPARE(escritas(), QStringList{QString::fromLatin1(primeiro)});
        QCOMPARE(emCurso.quantidade(), 1);
        QVERIFY(emCurso.emCurso(OperacoesEmCurso::remessa(1)));
        dono.reset(); // the first screen is left

        auto outroDono = std::make_unique<QObject>();
        auto segunda = chamar(outroDono.get(),
                              ConclusaoDaOperacao::escrever<QString>(
                                  api, &m_amb->ui, nome, {OperacoesEmCurso::remessa(1)}, escrita(3), nenhum),
                              visto, u"second"_s);
        bool esperou = false;
        bool fim = false;
        auto espera = [](OperacoesEmCurso *emCurso, bool *esperou, bool *fim) -> QCoro::Task<> {
            *esperou = co_await emCurso->aguardar(OperacoesEmCurso::remessa(1));
            *fim = true;
        }(&emCurso, &esperou, &fim);
        QCOMPARE(emCurso.quantidade(), 2);
        QVERIFY(!fim);

        segura->release();
        QTRY_COMPARE(
            escritas(),
            (QStringList{QString::fromLatin1(primeiro), QString::fromLatin1(segundo), QString::fromLatin1(terceiro)}));
        QTRY_VERIFY(fim);
        QVERIFY(esperou);
        QTRY_COMPARE(emCurso.quantidade(), 0);
        QCOMPARE(*visto, QStringList{u"second: OK"_s});

        // Nothing out: a screen that asks goes on at once, and hears that nothing changed.
        bool esperouDeNovo = true;
        auto semEspera = [](OperacoesEmCurso *emCurso, bool *esperou) -> QCoro::Task<> {
            *esperou = co_await emCurso->aguardar(OperacoesEmCurso::remessa(1));
        }(&emCurso, &esperouDeNovo);
        QVERIFY(!esperouDeNovo);
    }

    // A step refused with a JSON body (the planner's confirmation hands on the body's text) is told by the body's
    // message, never as braces and quotes.
    void aReasonThatCameAsAnObjectIsToldByItsMessage_data()
    {
        QTest::addColumn<QString>("corpo");
        QTest::addColumn<QString>("toast");

        const QString inicio = u"vermelho 5000: Não foi possível concluir o registro de teste: "_s;
        QTest::newRow("mensagem") << uR"({"codigo": 7, "mensagem": "Remessa bloqueada"})"_s
                                  << inicio + u"Remessa bloqueada"_s;
        QTest::newRow("problem details") << uR"({"title": "Sequência já confirmada", "status": 400})"_s
                                         << inicio + u"Sequência já confirmada"_s;
        QTest::newRow("errors") << uR"({"errors": {"id": ["Remessa inexistente"]}})"_s
                                << inicio + u"Remessa inexistente"_s;
        QTest::newRow("a text in braces") << u"{sem json}"_s << inicio + u"{sem json}"_s;
    }

    void aReasonThatCameAsAnObjectIsToldByItsMessage()
    {
        QFETCH(QString, corpo);
        QFETCH(QString, toast);
        const ConclusaoDaOperacao::Passo recusado{.nome = u"refused"_s, .executar = [corpo]() -> QCoro::Task<Seguir> {
                                                      throw ConclusaoDaOperacao::Recusa(corpo);
                                                      co_return Seguir::sim;
                                                  }};
        bool terminou = false;
        auto passos = ateOFim(ConclusaoDaOperacao::executar(&m_amb->cliente.api, &m_amb->ui,
                                                            [] { return u"o registro de teste"_s; }, {recusado}),
                              &terminou);
        QTRY_VERIFY(terminou);
        QCOMPARE(m_amb->ui.toastsPorCor(), QStringList{toast});
    }

    // The window's close: at once with nothing out; with an operation out it is kept open and the clerk asked,
    // a "no" keeps it, a "yes" closes it; once the operation has ended, at once again.
    void theWindowsCloseAsksWhileAnOperationIsOut_data()
    {
        QTest::addColumn<bool>("resposta");
        QTest::newRow("no: stays open") << false;
        QTest::newRow("yes: closes") << true;
    }

    void theWindowsCloseAsksWhileAnOperationIsOut()
    {
        QFETCH(bool, resposta);
        FechamentoDaJanela fechamento(m_amb->servicos());
        QSignalSpy confirmado(&fechamento, &FechamentoDaJanela::fecharConfirmado);
        QVERIFY(fechamento.podeFechar());
        QVERIFY(m_amb->ui.dialogos.isEmpty());

        auto marca = OperacoesEmCurso::doCliente(m_amb->cliente.api)
                         .marcar({OperacoesEmCurso::remessa(1)}, u"the test's operation"_s);
        QCOMPARE(fechamento.emCurso(), 1);
        m_amb->ui.respostas.push_back(resposta);
        QVERIFY(!fechamento.podeFechar());
        QTRY_COMPARE(m_amb->ui.dialogos.size(), qsizetype(1));
        QCOMPARE(m_amb->ui.dialogos.first().texto,
                 u"Ainda há 1 operação(ões) em andamento; fechar agora as interrompe sem aviso. Deseja fechar "
                 u"mesmo assim?"_s);
        QTRY_COMPARE(confirmado.size(), resposta ? 1 : 0);
        QCOMPARE(fechamento.podeFechar(), resposta); // a yes lets the close through
        marca.reset();
        QCOMPARE(fechamento.emCurso(), 0);
        QVERIFY(fechamento.podeFechar());
    }

    // Closes repeated while the question is open ask nothing more; once it is answered no, the next close asks
    // again (the question never stays taken).
    void aCloseRepeatedWhileAskingAsksOnce()
    {
        FechamentoDaJanela fechamento(m_amb->servicos());
        auto marca = OperacoesEmCurso::doCliente(m_amb->cliente.api)
                         .marcar({OperacoesEmCurso::remessa(1)}, u"the test's operation"_s);
        m_amb->ui.segurarDialogos = true;
        QVERIFY(!fechamento.podeFechar());
        QVERIFY(!fechamento.podeFechar());
        QTRY_COMPARE(m_amb->ui.dialogos.size(), qsizetype(1));
        QVERIFY(!fechamento.podeFechar());
        QCOMPARE(m_amb->ui.dialogos.size(), qsizetype(1));

        m_amb->ui.responder(false);
        // Once the answer is in, a close asks again; the new question stays open, so polling adds no other.
        QTRY_VERIFY((void(fechamento.podeFechar()), m_amb->ui.dialogos.size() == 2));
        QVERIFY(!fechamento.podeFechar());
        QCOMPARE(m_amb->ui.dialogos.size(), qsizetype(2));
        m_amb->ui.responder(false);
    }
};

DROMIK_TEST_MAIN(TestConclusaoDaOperacao)

#include "tst_conclusao_da_operacao.moc"
