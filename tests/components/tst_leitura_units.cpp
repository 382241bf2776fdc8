// The shared road of a unit read, with hooks of a test variant: the order in which it calls them and the UI
// port for each way a read ends, the two policies for a read that comes while another is under way, the
// guard each read carries of the choice it came in under, and a core gone in the middle of a send.
#include "components/leitura_units.h"
#include "support/api_de_teste.h"
#include "support/fake_ui_port.h"
#include "support/portao.h"
#include "support/servicos_de_teste.h"

#include <QCoroSignal>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

using Leitura = LeituraUnits::Leitura;

// A send that answers `resposta` once its gate opens (at once without a gate).
std::function<QCoro::Task<QString>()> respondendo(QStringList *log, const QString &resposta, Portao *portao = nullptr)
{
    return [log, resposta, portao]() -> QCoro::Task<QString> {
        *log << u"enviar"_s;
        if (portao)
            co_await qCoro(portao, &Portao::aberto);
        co_return resposta;
    };
}

} // namespace

Q_DECLARE_METATYPE(dromik::LeituraUnits::Politica)

class TestLeituraUnits : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeUiPort> m_ui;
    std::unique_ptr<QObject> m_dono;
    LeituraUnits *m_leitura = nullptr;
    qint64 m_agora = 0;

    // The test's hooks write to the port's own log, so hooks and what the clerk sees show in one order.
    QStringList &log() { return m_ui->eventos; }

    void criar(LeituraUnits::Politica politica)
    {
        Servicos servicos = servicosDeTeste(nullptr, m_ui.get());
        servicos.relogio = [this] { return m_agora; };
        m_leitura = new LeituraUnits(servicos, politica, m_dono.get());
        m_leitura->setAoTerminar([this] { log() << u"fim"_s; });
        m_leitura->setTextos([] {
            return LeituraUnits::Textos{.tituloFalha = u"Falha"_s,
                                        .prefixoRecusa = u"Recusada: "_s,
                                        .sucesso = u"Lida"_s,
                                        .ocupada = u"Aguarde"_s};
        });
    }

private Q_SLOTS:
    void init()
    {
        m_ui = std::make_unique<FakeUiPort>();
        m_dono = std::make_unique<QObject>();
        m_agora = 1000;
        criar(LeituraUnits::Politica::Fila);
    }

    void cleanup()
    {
        m_dono.reset();
        m_ui.reset();
    }

    void hooksRunInOrderForEachEnd_data()
    {
        QTest::addColumn<QString>("recusa");
        QTest::addColumn<bool>("descartada");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QStringList>("esperado");

        const QString alerta = u"som "_s + UiPort::somAlerta;
        QTest::newRow("accepted") << QString() << false << u"OK"_s << QStringList{u"verificar SBX1 digitada"_s,
                                                                                  u"preparar SBX1"_s,
                                                                                  u"enviar"_s,
                                                                                  u"apos sucesso"_s,
                                                                                  u"toast: Lida"_s,
                                                                                  u"fim"_s};
        QTest::newRow("refused by a check")
            << u"Não é da nota"_s << false << u"OK"_s
            << QStringList{u"verificar SBX1 digitada"_s, alerta, u"mensagem Falha: Não é da nota"_s, u"fim"_s};
        // The refusal's own step comes only once its dialog was closed.
        QTest::newRow("refused by the server") << QString() << false << u"Lote bloqueado"_s
                                               << QStringList{u"verificar SBX1 digitada"_s,
                                                              u"preparar SBX1"_s,
                                                              u"enviar"_s,
                                                              alerta,
                                                              u"mensagem Falha: Recusada: Lote bloqueado"_s,
                                                              u"apos recusa SBX1"_s,
                                                              u"fim"_s};
        QTest::newRow("only an exact OK is acceptance")
            << QString() << false << u"ok"_s
            << QStringList{u"verificar SBX1 digitada"_s,      u"preparar SBX1"_s,    u"enviar"_s, alerta,
                           u"mensagem Falha: Recusada: ok"_s, u"apos recusa SBX1"_s, u"fim"_s};
        QTest::newRow("dropped without a send")
            << QString() << true << u"OK"_s << QStringList{u"verificar SBX1 digitada"_s, u"preparar SBX1"_s, u"fim"_s};
    }

    void hooksRunInOrderForEachEnd()
    {
        QFETCH(QString, recusa);
        QFETCH(bool, descartada);
        QFETCH(QString, resposta);
        QFETCH(QStringList, esperado);

        m_leitura->setVerificar([&](const Leitura &leitura) -> std::optional<QString> {
            log() << u"verificar "_s + leitura.codigo + (leitura.digitada ? u" digitada"_s : u" lida"_s);
            return recusa.isEmpty() ? std::nullopt : std::optional<QString>(recusa);
        });
        m_leitura->setPreparar([&](const Leitura &leitura) {
            log() << u"preparar "_s + leitura.codigo;
            LeituraUnits::Envio envio;
            if (descartada)
                return envio;
            envio.enviar = respondendo(&log(), resposta);
            envio.aposSucesso = [this]() -> QCoro::Task<> {
                log() << u"apos sucesso"_s;
                co_return;
            };
            return envio;
        });
        m_leitura->setAposRecusa([this](const Leitura &leitura) { log() << u"apos recusa "_s + leitura.codigo; });

        aguardar(m_leitura->ler(u"SBX1"_s));
        log().replaceInStrings(QRegularExpression(u"^toast #[0-9a-f]+"_s), u"toast"_s); // the colour aside
        QCOMPARE(log(), esperado);
        QVERIFY(!m_leitura->ocupada());
    }

    // Scanned or typed comes from the meter, asked before the checks, and a refused read uses its time up.
    void theMeterIsAskedFirstForEveryRead()
    {
        QList<bool> digitadas;
        m_leitura->setVerificar([&](const Leitura &leitura) -> std::optional<QString> {
            digitadas << leitura.digitada;
            return u"recusada"_s;
        });
        m_leitura->registrarTexto(u"S"_s);
        m_agora += 20;
        m_leitura->registrarTexto(u"SBX1"_s);
        m_leitura->registrarTexto(QString()); // the field clears itself at the confirmation
        aguardar(m_leitura->ler(u"SBX1"_s));
        aguardar(m_leitura->ler(u"SBX1"_s)); // no keystrokes of its own
        QCOMPARE(digitadas, (QList<bool>{false, true}));
    }

    void aReadWhileAnotherIsUnderWay_data()
    {
        QTest::addColumn<LeituraUnits::Politica>("politica");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("queued: sent once the first ended")
            << LeituraUnits::Politica::Fila << QStringList{u"enviar SBX1"_s, u"fim"_s, u"enviar SBX2"_s, u"fim"_s};
        QTest::newRow("one at a time: refused at once")
            << LeituraUnits::Politica::UmaPorVez
            << QStringList{u"enviar SBX1"_s, u"som "_s + UiPort::somAlerta, u"mensagem Falha: Aguarde"_s, u"fim"_s,
                           u"fim"_s};
    }

    void aReadWhileAnotherIsUnderWay()
    {
        QFETCH(LeituraUnits::Politica, politica);
        QFETCH(QStringList, esperado);
        delete m_leitura;
        criar(politica);
        Portao portao;
        m_leitura->setPreparar([&](const Leitura &leitura) {
            LeituraUnits::Envio envio;
            envio.enviar = [this, codigo = leitura.codigo, &portao]() -> QCoro::Task<QString> {
                log() << u"enviar "_s + codigo;
                co_await qCoro(&portao, &Portao::aberto);
                co_return u"OK"_s;
            };
            return envio;
        });
        auto primeira = m_leitura->ler(u"SBX1"_s);
        QVERIFY(m_leitura->ocupada());
        auto segunda = m_leitura->ler(u"SBX2"_s);
        QTest::qWait(20);
        portao.abrir(); // the first send answers; a second one would wait for the next opening
        QTRY_COMPARE(log().filter(u"fim"_s).size(), 1 + (politica == LeituraUnits::Politica::UmaPorVez ? 1 : 0));
        QTRY_COMPARE(log().filter(u"enviar"_s).size(), politica == LeituraUnits::Politica::Fila ? 2 : 1);
        portao.abrir();
        aguardar(std::move(segunda));
        aguardar(std::move(primeira));
        log().removeIf([](const QString &linha) { return linha.startsWith(u"toast"_s); }); // not followed here
        QCOMPARE(log(), esperado);
        QVERIFY(!m_leitura->ocupada());
    }

    // Each read carries a guard of the choice it came in under, whether the choice changes while the read
    // waits behind another or while its own send is out.
    void aReadsGuardIsOfTheChoiceItCameInUnder_data()
    {
        QTest::addColumn<bool>("aEsperaDeOutra");
        QTest::addColumn<bool>("mudarEscolha");
        QTest::addColumn<bool>("atual");
        QTest::newRow("no change") << false << false << true;
        QTest::newRow("changed during its send") << false << true << false;
        QTest::newRow("changed while it waited its turn") << true << true << false;
    }

    void aReadsGuardIsOfTheChoiceItCameInUnder()
    {
        QFETCH(bool, aEsperaDeOutra);
        QFETCH(bool, mudarEscolha);
        QFETCH(bool, atual);
        Portao portao;
        std::optional<bool> visto;
        m_leitura->setPreparar([&](const Leitura &leitura) {
            LeituraUnits::Envio envio;
            envio.enviar = respondendo(&log(), u"OK"_s, &portao);
            if (leitura.codigo == u"ULTIMA")
                envio.aposSucesso = [&visto, guarda = leitura.guarda]() -> QCoro::Task<> {
                    visto = guarda.atual();
                    co_return;
                };
            return envio;
        });

        std::optional<QCoro::Task<>> antes;
        if (aEsperaDeOutra)
            antes.emplace(m_leitura->ler(u"ANTES"_s));
        auto leitura = m_leitura->ler(u"ULTIMA"_s);
        if (mudarEscolha)
            m_leitura->novaEscolha();
        portao.abrir();
        if (aEsperaDeOutra) {
            QTRY_COMPARE(log().filter(u"enviar"_s).size(), 2);
            portao.abrir();
        }
        aguardar(std::move(leitura));
        QCOMPARE(visto, std::optional<bool>(atual));
        // A guard taken now is of the current choice.
        QVERIFY(m_leitura->guarda().atual());
    }

    void nothingIsCalledOnceTheCoreIsGone()
    {
        Portao portao;
        m_leitura->setPreparar([&](const Leitura &) {
            LeituraUnits::Envio envio;
            envio.enviar = respondendo(&log(), u"OK"_s, &portao);
            envio.aposSucesso = [this]() -> QCoro::Task<> {
                log() << u"apos sucesso"_s;
                co_return;
            };
            return envio;
        });
        auto primeira = m_leitura->ler(u"SBX1"_s);
        auto segunda = m_leitura->ler(u"SBX2"_s); // waits its turn
        delete m_leitura;
        portao.abrir();
        aguardar(std::move(primeira));
        aguardar(std::move(segunda));
        QCOMPARE(log(), QStringList{u"enviar"_s});
    }
};

QTEST_GUILESS_MAIN(TestLeituraUnits)
#include "tst_leitura_units.moc"
