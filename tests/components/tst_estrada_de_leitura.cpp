// The road of a unit read on the reading screen, with a test variant: the order in which it calls them and the UI
// port for each way a read ends, the two policies for a read that comes while another is under way, the
// guard each read carries of the choice it came in under, and a core gone in the middle of a send. Then the
// options a screen sets: how refusals and acceptances are shown, a refused answer sent again after a
// question, a read dropped under a choice left, and checks and a lookup of the server made at the read's turn.
#include "components/leitura/tela_de_leitura.h"
#include "components/leitura/unit_input_controller.h"
#include "components/porta/ui_port.h"
#include "support/api_de_teste.h"
#include "support/fake_ui_port.h"
#include "support/portao.h"
#include "support/programa_de_testes.h"
#include "support/servicos_de_teste.h"
#include "support/variante_de_teste.h"
#include "theme/app_theme.h"

#include <QCoroSignal>
#include <QCoroTimer>
#include <QRegularExpression>
#include <QTest>

#include <chrono>
#include <memory>
#include <stdexcept>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

using Leitura = VarianteDeLeitura::Leitura;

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

Q_DECLARE_METATYPE(dromik::VarianteDeLeitura::Ordem)
Q_DECLARE_METATYPE(dromik::VarianteDeLeitura::Aviso)

class TestEstradaDeLeitura : public QObject
{
    Q_OBJECT

private:
    // The screens' client; nothing answers at its addresses.
    ApiDeTeste m_cliente{closedBase(), false};
    std::unique_ptr<FakeUiPort> m_ui;
    std::unique_ptr<QObject> m_dono;
    std::unique_ptr<VarianteDeTeste> m_variante;
    TelaDeLeitura *m_tela = nullptr;
    qint64 m_agora = 0;

    // The test's hooks write to the port's own log, so hooks and what the clerk sees show in one order.
    QStringList &log() { return m_ui->eventos; }

    // The question of a send that may go again.
    QCoro::Task<bool> perguntar(QString resposta)
    {
        return m_ui->confirmar(u"Forçar?"_s, std::move(resposta), u"Sim"_s, u"Não"_s);
    }

    void criar(VarianteDeLeitura::Ordem ordem)
    {
        Servicos servicos = servicosDeTeste(nullptr, m_ui.get());
        servicos.api = &m_cliente.api;
        servicos.relogio = [this] { return m_agora; };
        m_variante = std::make_unique<VarianteDeTeste>();
        m_variante->politica.ordem = ordem;
        m_variante->aoTerminar = [this] { log() << u"fim"_s; };
        m_variante->textos = VarianteDeLeitura::Textos{
            .tituloFalha = u"Falha"_s, .prefixoRecusa = u"Recusada: "_s, .sucesso = u"Lida"_s, .ocupada = u"Aguarde"_s};
        m_tela = new TelaDeLeitura(servicos, false, *m_variante, m_dono.get());
    }

private Q_SLOTS:
    void init()
    {
        m_ui = std::make_unique<FakeUiPort>();
        m_dono = std::make_unique<QObject>();
        m_agora = 1000;
        criar(VarianteDeLeitura::Ordem::Fila);
    }

    void cleanup()
    {
        m_dono.reset();
        m_variante.reset();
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

        m_variante->verificar = [&](const Leitura &leitura) -> std::optional<QString> {
            log() << u"verificar "_s + leitura.codigo + (leitura.digitada ? u" digitada"_s : u" lida"_s);
            return recusa.isEmpty() ? std::nullopt : std::optional<QString>(recusa);
        };
        m_variante->preparar = [&](const Leitura &leitura) {
            log() << u"preparar "_s + leitura.codigo;
            VarianteDeLeitura::Envio envio;
            if (descartada)
                return envio;
            envio.enviar = respondendo(&log(), resposta);
            envio.aposSucesso = [this]() -> QCoro::Task<> {
                log() << u"apos sucesso"_s;
                co_return;
            };
            return envio;
        };
        m_variante->aposRecusa = [this](const Leitura &leitura) { log() << u"apos recusa "_s + leitura.codigo; };

        aguardar(m_tela->lerPelaEstrada(u"SBX1"_s));
        log().replaceInStrings(QRegularExpression(u"^toast #[0-9a-f]+"_s), u"toast"_s); // the colour aside
        QCOMPARE(log(), esperado);
        QVERIFY(!m_tela->lendo());
    }

    // Scanned or typed comes from the meter, asked before the checks, and a refused read uses its time up.
    void theMeterIsAskedFirstForEveryRead()
    {
        QList<bool> digitadas;
        m_variante->verificar = [&](const Leitura &leitura) -> std::optional<QString> {
            digitadas << leitura.digitada;
            return u"recusada"_s;
        };
        m_tela->unit()->editar(u"S"_s);
        m_agora += 20;
        m_tela->unit()->editar(u"SBX1"_s);
        m_tela->unit()->editar(QString()); // the field clears itself at the confirmation
        aguardar(m_tela->lerPelaEstrada(u"SBX1"_s));
        aguardar(m_tela->lerPelaEstrada(u"SBX1"_s)); // no keystrokes of its own
        QCOMPARE(digitadas, (QList<bool>{false, true}));
    }

    void aReadWhileAnotherIsUnderWay_data()
    {
        QTest::addColumn<VarianteDeLeitura::Ordem>("politica");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("queued: sent once the first ended")
            << VarianteDeLeitura::Ordem::Fila << QStringList{u"enviar SBX1"_s, u"fim"_s, u"enviar SBX2"_s, u"fim"_s};
        QTest::newRow("one at a time: refused at once")
            << VarianteDeLeitura::Ordem::UmaPorVez
            << QStringList{u"enviar SBX1"_s, u"som "_s + UiPort::somAlerta, u"mensagem Falha: Aguarde"_s, u"fim"_s,
                           u"fim"_s};
    }

    void aReadWhileAnotherIsUnderWay()
    {
        QFETCH(VarianteDeLeitura::Ordem, politica);
        QFETCH(QStringList, esperado);
        delete m_tela;
        criar(politica);
        Portao portao;
        m_variante->preparar = [&](const Leitura &leitura) {
            VarianteDeLeitura::Envio envio;
            envio.enviar = [this, codigo = leitura.codigo, &portao]() -> QCoro::Task<QString> {
                log() << u"enviar "_s + codigo;
                co_await qCoro(&portao, &Portao::aberto);
                co_return u"OK"_s;
            };
            return envio;
        };
        auto primeira = m_tela->lerPelaEstrada(u"SBX1"_s);
        QVERIFY(m_tela->lendo());
        auto segunda = m_tela->lerPelaEstrada(u"SBX2"_s);
        // The first send waits at the gate, and the second read has been queued or refused, before it opens.
        QTRY_VERIFY(log().contains(u"enviar SBX1"_s));
        if (politica == VarianteDeLeitura::Ordem::UmaPorVez)
            QTRY_VERIFY(log().contains(u"mensagem Falha: Aguarde"_s));
        portao.abrir(); // the first send answers; a second one would wait for the next opening
        QTRY_COMPARE(log().filter(u"fim"_s).size(), 1 + (politica == VarianteDeLeitura::Ordem::UmaPorVez ? 1 : 0));
        QTRY_COMPARE(log().filter(u"enviar"_s).size(), politica == VarianteDeLeitura::Ordem::Fila ? 2 : 1);
        portao.abrir();
        aguardar(std::move(segunda));
        aguardar(std::move(primeira));
        log().removeIf([](const QString &linha) { return linha.startsWith(u"toast"_s); }); // not followed here
        QCOMPARE(log(), esperado);
        QVERIFY(!m_tela->lendo());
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
        m_variante->preparar = [&](const Leitura &leitura) {
            VarianteDeLeitura::Envio envio;
            envio.enviar = respondendo(&log(), u"OK"_s, &portao);
            if (leitura.codigo == u"ULTIMA")
                envio.aposSucesso = [&visto, guarda = leitura.guarda]() -> QCoro::Task<> {
                    visto = guarda.atual();
                    co_return;
                };
            return envio;
        };

        std::optional<QCoro::Task<>> antes;
        if (aEsperaDeOutra)
            antes.emplace(m_tela->lerPelaEstrada(u"ANTES"_s));
        auto leitura = m_tela->lerPelaEstrada(u"ULTIMA"_s);
        if (mudarEscolha)
            m_tela->novaEscolha();
        portao.abrir();
        if (aEsperaDeOutra) {
            QTRY_COMPARE(log().filter(u"enviar"_s).size(), 2);
            portao.abrir();
        }
        aguardar(std::move(leitura));
        QCOMPARE(visto, std::optional<bool>(atual));
        // A guard taken now is of the current choice.
        QVERIFY(m_tela->guarda().atual());
    }

    void nothingIsCalledOnceTheCoreIsGone()
    {
        Portao portao;
        m_variante->preparar = [&](const Leitura &) {
            VarianteDeLeitura::Envio envio;
            envio.enviar = respondendo(&log(), u"OK"_s, &portao);
            envio.aposSucesso = [this]() -> QCoro::Task<> {
                log() << u"apos sucesso"_s;
                co_return;
            };
            return envio;
        };
        auto primeira = m_tela->lerPelaEstrada(u"SBX1"_s);
        auto segunda = m_tela->lerPelaEstrada(u"SBX2"_s); // waits its turn
        delete m_tela;
        portao.abrir();
        aguardar(std::move(primeira));
        aguardar(std::move(segunda));
        QCOMPARE(log(), QStringList{u"enviar"_s});
    }

    // The loading screens' way: a check's refusal in a plain failure toast, a server's with the alert sound
    // in a toast centred over the whole window; the lot movement screens' way: both with the alert sound in a
    // failure toast at the bottom; and a screen that shows no toast for an accepted read.
    void refusalsAndAcceptanceShowAsTheScreenAsks_data()
    {
        QTest::addColumn<VarianteDeLeitura::Aviso>("aviso");
        QTest::addColumn<bool>("avisarSucesso");
        QTest::addColumn<QString>("recusa"); // of the checks
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QStringList>("esperado");
        QTest::addColumn<bool>("centrado"); // the last toast over the whole window

        using enum VarianteDeLeitura::Aviso;
        const QString alerta = u"som "_s + UiPort::somAlerta;
        const QString vermelho = u"toast "_s + AppTheme::failureColor().name() + u": "_s;
        QTest::newRow("dialog: by a check") << Dialogo << true << u"Já lida"_s << u"OK"_s
                                            << QStringList{alerta, u"mensagem Falha: Já lida"_s, u"fim"_s} << false;
        QTest::newRow("toast: by a check, without a sound")
            << Toast << true << u"Já lida"_s << u"OK"_s << QStringList{vermelho + u"Já lida"_s, u"fim"_s} << false;
        QTest::newRow("dialog: by the server")
            << Dialogo << true << QString() << u"Bloqueada"_s
            << QStringList{u"enviar"_s, alerta, u"mensagem Falha: Recusada: Bloqueada"_s, u"apos recusa"_s, u"fim"_s}
            << false;
        QTest::newRow("toast: by the server, centred")
            << Toast << true << QString() << u"Bloqueada"_s
            << QStringList{u"enviar"_s, alerta, vermelho + u"Recusada: Bloqueada"_s, u"apos recusa"_s, u"fim"_s}
            << true;
        const QString alertaEVermelho = u"alerta e toast vermelho 2000: "_s; // one call of the port
        QTest::newRow("toast with the alert: by a check")
            << ToastComAlerta << true << u"Já lida"_s << u"OK"_s
            << QStringList{alertaEVermelho + u"Já lida"_s, u"fim"_s} << false;
        QTest::newRow("toast with the alert: by the server")
            << ToastComAlerta << true << QString() << u"Bloqueada"_s
            << QStringList{u"enviar"_s, alertaEVermelho + u"Recusada: Bloqueada"_s, u"apos recusa"_s, u"fim"_s}
            << false;
        QTest::newRow("accepted with its toast")
            << Toast << true << QString() << u"OK"_s
            << QStringList{u"enviar"_s, u"apos sucesso"_s, u"toast "_s + AppTheme::successColor().name() + u": Lida"_s,
                           u"fim"_s}
            << false;
        QTest::newRow("accepted without a toast") << Dialogo << false << QString() << u"OK"_s
                                                  << QStringList{u"enviar"_s, u"apos sucesso"_s, u"fim"_s} << false;
    }

    void refusalsAndAcceptanceShowAsTheScreenAsks()
    {
        QFETCH(VarianteDeLeitura::Aviso, aviso);
        QFETCH(bool, avisarSucesso);
        QFETCH(QString, recusa);
        QFETCH(QString, resposta);
        QFETCH(QStringList, esperado);
        QFETCH(bool, centrado);

        m_variante->politica.aviso = aviso;
        m_variante->politica.avisarSucesso = avisarSucesso;
        m_variante->politica.duracaoToastsMs = 2000;
        m_variante->verificar = [&](const Leitura &) -> std::optional<QString> {
            return recusa.isEmpty() ? std::nullopt : std::optional<QString>(recusa);
        };
        m_variante->preparar = [&](const Leitura &) {
            return VarianteDeLeitura::Envio{.enviar = respondendo(&log(), resposta),
                                            .aposSucesso = [this]() -> QCoro::Task<> {
                                                log() << u"apos sucesso"_s;
                                                co_return;
                                            },
                                            .aposRecusa = [this](QString) -> QCoro::Task<> {
                                                log() << u"apos recusa"_s;
                                                co_return;
                                            }};
        };

        aguardar(m_tela->lerPelaEstrada(u"SBX1"_s));
        QCOMPARE(log(), esperado);
        if (!m_ui->toasts.isEmpty()) {
            const Toast &toast = m_ui->toasts.last();
            QCOMPARE(toast.janelaInteira, centrado);
            QCOMPARE(toast.posicao == Toast::Posicao::Centro, centrado);
            QCOMPARE(toast.duracaoMs, centrado ? 3000 : 2000); // the centred one keeps the window-wide kind's
        }
    }

    // A refused answer goes to the send's own step first, which may ask the clerk and send again: the answer
    // it gives is handled in the refused one's place and is not offered to the step again.
    void aRefusedAnswerMayBeSentAgain_data()
    {
        QTest::addColumn<QString>("primeira");
        QTest::addColumn<bool>("sim");
        QTest::addColumn<QString>("segunda");
        QTest::addColumn<bool>("calarAoNao"); // on no, the step ends the read without a word
        QTest::addColumn<QStringList>("esperado");

        const QString alerta = u"som "_s + UiPort::somAlerta;
        const QString pergunta = u"confirmar Forçar?: Bloqueada"_s;
        QTest::newRow("yes: accepted the second time")
            << u"Bloqueada"_s << true << u"OK"_s << false
            << QStringList{u"enviar"_s, pergunta, u"enviar"_s, u"apos sucesso"_s, u"toast: Lida"_s, u"fim"_s};
        QTest::newRow("yes: refused again, shown and not asked again")
            << u"Bloqueada"_s << true << u"Bloqueada"_s << false
            << QStringList{u"enviar"_s, pergunta, u"enviar"_s, alerta, u"mensagem Falha: Recusada: Bloqueada"_s,
                           u"fim"_s};
        QTest::newRow("no: the first refusal shown")
            << u"Bloqueada"_s << false << QString() << false
            << QStringList{u"enviar"_s, pergunta, alerta, u"mensagem Falha: Recusada: Bloqueada"_s, u"fim"_s};
        QTest::newRow("no: ended without a word")
            << u"Bloqueada"_s << false << QString() << true << QStringList{u"enviar"_s, pergunta, u"fim"_s};
        QTest::newRow("an accepted answer is not offered to the step")
            << u"OK"_s << true << u"OK"_s << false
            << QStringList{u"enviar"_s, u"apos sucesso"_s, u"toast: Lida"_s, u"fim"_s};
    }

    void aRefusedAnswerMayBeSentAgain()
    {
        QFETCH(QString, primeira);
        QFETCH(bool, sim);
        QFETCH(QString, segunda);
        QFETCH(bool, calarAoNao);
        QFETCH(QStringList, esperado);

        m_ui->respostas = {sim};
        m_variante->preparar = [&](const Leitura &) {
            return VarianteDeLeitura::Envio{
                .enviar = respondendo(&log(), primeira),
                .reenviar = [&](QString resposta) -> QCoro::Task<std::optional<QString>> {
                    const bool forcar = co_await perguntar(resposta);
                    if (!forcar)
                        co_return calarAoNao ? std::nullopt : std::optional<QString>(resposta);
                    // Named: g++ 12 mishandles temporaries inside a co_await expression.
                    const std::function<QCoro::Task<QString>()> deNovo = respondendo(&log(), segunda);
                    co_return co_await deNovo();
                },
                .aposSucesso = [this]() -> QCoro::Task<> {
                    log() << u"apos sucesso"_s;
                    co_return;
                }};
        };

        aguardar(m_tela->lerPelaEstrada(u"SBX1"_s));
        log().replaceInStrings(QRegularExpression(u"^toast #[0-9a-f]+"_s), u"toast"_s);
        QCOMPARE(log(), esperado);
    }

    // The core goes while the clerk is asked: the answer the step gives afterwards is not handled.
    void nothingFollowsAQuestionOnceTheCoreIsGone()
    {
        m_ui->segurarDialogos = true;
        m_variante->preparar = [this](const Leitura &) {
            return VarianteDeLeitura::Envio{.enviar = respondendo(&log(), u"Bloqueada"_s),
                                            .reenviar
                                            = [this](QString resposta) -> QCoro::Task<std::optional<QString>> {
                                                (void)co_await perguntar(resposta);
                                                co_return u"OK"_s;
                                            },
                                            .aposSucesso = [this]() -> QCoro::Task<> {
                                                log() << u"apos sucesso"_s;
                                                co_return;
                                            }};
        };
        auto leitura = m_tela->lerPelaEstrada(u"SBX1"_s);
        QTRY_COMPARE(log().size(), 2);
        delete m_tela;
        m_ui->responder(true);
        aguardar(std::move(leitura));
        QCOMPARE(log(), (QStringList{u"enviar"_s, u"confirmar Forçar?: Bloqueada"_s}));
    }

    // With the screen's own choice and a step for a choice left, a read answered after the clerk left its
    // choice ends with that step alone, accepted or refused.
    void aReadUnderAChoiceLeftIsDroppedWithItsStep_data()
    {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<bool>("mudarEscolha");
        QTest::addColumn<QStringList>("esperado");

        QTest::newRow("accepted, choice kept")
            << u"OK"_s << false << QStringList{u"enviar"_s, u"apos sucesso"_s, u"toast: Lida"_s, u"fim"_s};
        QTest::newRow("accepted, choice left")
            << u"OK"_s << true << QStringList{u"enviar"_s, u"escolha deixada SBX1"_s, u"fim"_s};
        QTest::newRow("refused, choice left")
            << u"Bloqueada"_s << true << QStringList{u"enviar"_s, u"escolha deixada SBX1"_s, u"fim"_s};
    }

    void aReadUnderAChoiceLeftIsDroppedWithItsStep()
    {
        QFETCH(QString, resposta);
        QFETCH(bool, mudarEscolha);
        QFETCH(QStringList, esperado);

        GeracaoEscolha daTela;
        m_variante->escolha = &daTela;
        m_variante->politica.largarAoMudarEscolha = true;
        m_variante->largada = [this](const Leitura &leitura) { log() << u"escolha deixada "_s + leitura.codigo; };
        Portao portao;
        m_variante->preparar = [&](const Leitura &) {
            return VarianteDeLeitura::Envio{.enviar = respondendo(&log(), resposta, &portao),
                                            .aposSucesso = [this]() -> QCoro::Task<> {
                                                log() << u"apos sucesso"_s;
                                                co_return;
                                            }};
        };
        auto leitura = m_tela->lerPelaEstrada(u"SBX1"_s);
        m_tela->novaEscolha(); // the core's own choice no longer counts
        if (mudarEscolha)
            daTela.avancar();
        portao.abrir();
        aguardar(std::move(leitura));
        log().replaceInStrings(QRegularExpression(u"^toast #[0-9a-f]+"_s), u"toast"_s);
        QCOMPARE(log(), esperado);
    }

    // A step of the screen in the queue (naVez) runs before a read that came after it; checked at its turn,
    // the read sees what the step left, checked as it came it does not.
    void checksAtTheReadsTurnSeeTheStepBefore_data()
    {
        QTest::addColumn<bool>("naVez");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("checked as it came")
            << false << QStringList{u"som "_s + UiPort::somAlerta, u"mensagem Falha: Já lida"_s, u"fim"_s, u"passo"_s};
        QTest::newRow("checked at its turn") << true << QStringList{u"passo"_s, u"enviar"_s, u"fim"_s};
    }

    void checksAtTheReadsTurnSeeTheStepBefore()
    {
        QFETCH(bool, naVez);
        QFETCH(QStringList, esperado);

        QStringList lidas{u"SBX1"_s};
        m_variante->politica.avisarSucesso = false;
        m_variante->politica.prepararNaVez = naVez;
        m_variante->verificar = [&](const Leitura &leitura) -> std::optional<QString> {
            return lidas.contains(leitura.codigo) ? std::optional<QString>(u"Já lida"_s) : std::nullopt;
        };
        m_variante->preparar
            = [&](const Leitura &) { return VarianteDeLeitura::Envio{.enviar = respondendo(&log(), u"OK"_s)}; };

        Portao portao;
        auto passo = m_tela->naVez([&]() -> QCoro::Task<> {
            co_await qCoro(&portao, &Portao::aberto);
            lidas.clear(); // the readings dialog removed it
            log() << u"passo"_s;
        });
        auto leitura = m_tela->lerPelaEstrada(u"SBX1"_s);
        QCOMPARE(m_tela->lendo(), naVez); // waiting for its turn counts only once accepted
        portao.abrir();
        aguardar(std::move(leitura));
        aguardar(std::move(passo));
        QCOMPARE(log(), esperado);
    }

    // A lookup of the server made at the read's turn, before the send: it lets the read go on, refuses it as a
    // check does, or, when it fails, ends it without a word; the next read goes on in every case.
    void aLookupAtTheReadsTurn_data()
    {
        QTest::addColumn<QString>("desfecho"); // of the first read's lookup
        QTest::addColumn<QStringList>("esperado");

        const QStringList segunda{u"consultar SBX2"_s, u"enviar SBX2"_s, u"fim"_s};
        QTest::newRow("passes: sent") << u"passa"_s
                                      << QStringList{u"consultar SBX1"_s, u"enviar SBX1"_s, u"fim"_s} + segunda;
        QTest::newRow("refuses: shown, not sent")
            << u"recusa"_s
            << QStringList{u"consultar SBX1"_s, u"alerta e toast vermelho 3000: Outro produto"_s, u"fim"_s} + segunda;
        QTest::newRow("fails: ended without a word")
            << u"falha"_s << QStringList{u"consultar SBX1"_s, u"fim"_s} + segunda;
    }

    void aLookupAtTheReadsTurn()
    {
        QFETCH(QString, desfecho);
        QFETCH(QStringList, esperado);

        m_variante->politica.aviso = VarianteDeLeitura::Aviso::ToastComAlerta;
        m_variante->politica.avisarSucesso = false;
        m_variante->politica.consultar = true;
        m_variante->consultar = [&](Leitura leitura) -> QCoro::Task<std::optional<QString>> {
            log() << u"consultar "_s + leitura.codigo;
            co_await QCoro::sleepFor(std::chrono::milliseconds(1)); // an answer that comes later
            if (leitura.codigo == u"SBX1" && desfecho == u"falha")
                throw std::runtime_error("401");
            if (leitura.codigo == u"SBX1" && desfecho == u"recusa")
                co_return u"Outro produto"_s;
            co_return std::nullopt;
        };
        m_variante->preparar = [&](const Leitura &leitura) {
            return VarianteDeLeitura::Envio{.enviar = [this, codigo = leitura.codigo]() -> QCoro::Task<QString> {
                log() << u"enviar "_s + codigo;
                co_return u"OK"_s;
            }};
        };

        // Both read at once: the second is looked up only once the first has ended.
        auto primeira = m_tela->lerPelaEstrada(u"SBX1"_s);
        auto segunda = m_tela->lerPelaEstrada(u"SBX2"_s);
        aguardar(std::move(primeira));
        aguardar(std::move(segunda));
        QCOMPARE(log(), esperado);
        QVERIFY(!m_tela->lendo());
    }
};

DROMIK_TEST_GUILESS_MAIN(TestEstradaDeLeitura)
#include "tst_estrada_de_leitura.moc"
