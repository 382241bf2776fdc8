// The reading-screen base: the unit field's edits and codes reaching the screen, the checks table with the
// common rows, the flag of a read under way until its reply has been handled, and an owner gone meanwhile.
#include "components/carga_e_envio/estado_carga.h"
#include "components/leitura/tela_de_leitura.h"
#include "components/leitura/unit_input_controller.h"
#include "support/api_de_teste.h"
#include "support/esperas.h"
#include "support/fake_ui_port.h"
#include "support/portao.h"
#include "support/programa_de_testes.h"
#include "support/servicos_de_teste.h"
#include "support/variante_de_teste.h"
#include "utils/resultado_acao.h"

#include <QCoroSignal>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class TestTelaDeLeitura : public QObject
{
    Q_OBJECT

private:
    // The screens' client; nothing answers at its addresses.
    ApiDeTeste m_cliente{closedBase(), false};
    std::unique_ptr<FakeUiPort> m_ui;
    std::unique_ptr<QObject> m_dono;
    std::unique_ptr<VarianteDeTeste> m_variante;
    TelaDeLeitura *m_tela = nullptr;
    Portao m_portao;
    bool m_segurar = false; // sends wait for the gate
    qint64 m_agora = 0;
    QStringList m_enviadas;

    // A screen's state as the common rows read it.
    QStringList m_daNota{u"A1"_s, u"A2"_s, u"A3"_s};
    QStringList m_lidas{u"A2"_s};
    qint64 m_saldo = 5;
    qint64 m_lugar = 5;

    void criar()
    {
        Servicos servicos = servicosDeTeste(nullptr, m_ui.get());
        servicos.api = &m_cliente.api;
        servicos.relogio = [this] { return m_agora; };
        m_variante = std::make_unique<VarianteDeTeste>();
        m_tela = new TelaDeLeitura(servicos, false, *m_variante, m_dono.get());
        m_variante->textos = VarianteDeLeitura::Textos{
            .tituloFalha = u"Falha"_s, .prefixoRecusa = u"Recusada: "_s, .sucesso = u"Lida"_s, .ocupada = {}};
        verificarPor({
            TelaDeLeitura::naoPertence([this](const QString &codigo) { return m_daNota.contains(codigo); },
                                       [] { return u"Não é da nota"_s; }),
            TelaDeLeitura::jaLida([this](const QString &codigo) { return m_lidas.contains(codigo); },
                                  [] { return u"Já lida"_s; }),
            TelaDeLeitura::semSaldo([this] { return m_saldo < 1; }, [] { return u"Sem saldo"_s; }),
            TelaDeLeitura::semSaldo([this] { return m_lugar < 1; }, [] { return u"Lote cheio"_s; }),
        });
        m_variante->preparar = [this](const VarianteDeLeitura::Leitura &leitura) {
            VarianteDeLeitura::Envio envio;
            envio.enviar = [this, codigo = leitura.codigo]() -> QCoro::Task<QString> {
                m_enviadas << codigo;
                if (m_segurar)
                    co_await qCoro(&m_portao, &Portao::aberto);
                co_return u"OK"_s;
            };
            envio.aposSucesso = [this, codigo = leitura.codigo]() -> QCoro::Task<> {
                m_lidas << codigo;
                co_return;
            };
            return envio;
        };
    }

    // The variant's checks as a table of rows, as the screens give them.
    void verificarPor(QList<TelaDeLeitura::Verificacao> tabela)
    {
        m_variante->verificar = [tabela = std::move(tabela)](const VarianteDeLeitura::Leitura &leitura) {
            return TelaDeLeitura::primeiraRecusa(tabela, leitura);
        };
    }

    // A load that ends when the gate opens.
    static QCoro::Task<ResultadoAcao> carregarAoAbrir(Portao *portao, bool sucesso)
    {
        co_await qCoro(portao, &Portao::aberto);
        co_return sucesso ? ResultadoAcao::feita() : ResultadoAcao::falha(u"Fora do ar"_s);
    }

    void confirmarNoCampo(const QString &texto)
    {
        m_tela->unit()->editar(texto);
        m_tela->unit()->terminarEdicao();
    }

private Q_SLOTS:
    void init()
    {
        m_ui = std::make_unique<FakeUiPort>();
        m_dono = std::make_unique<QObject>();
        m_segurar = false;
        m_agora = 1000;
        m_enviadas.clear();
        m_lidas = QStringList{u"A2"_s};
        m_saldo = 5;
        m_lugar = 5;
        criar();
    }

    void cleanup()
    {
        m_dono.reset();
        m_variante.reset();
        m_ui.reset();
    }

    void eachCheckRefusesWithItsTextAndTheAlert_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<qint64>("saldo");
        QTest::addColumn<qint64>("lugar");
        QTest::addColumn<QString>("recusa"); // empty: accepted and sent

        QTest::newRow("accepted") << u"A1"_s << qint64(5) << qint64(5) << QString();
        QTest::newRow("not of the invoice") << u"B9"_s << qint64(5) << qint64(5) << u"Não é da nota"_s;
        QTest::newRow("already read") << u"A2"_s << qint64(5) << qint64(5) << u"Já lida"_s;
        QTest::newRow("no balance") << u"A1"_s << qint64(0) << qint64(5) << u"Sem saldo"_s;
        QTest::newRow("no room") << u"A1"_s << qint64(5) << qint64(0) << u"Lote cheio"_s;
        QTest::newRow("last unit of the balance") << u"A3"_s << qint64(1) << qint64(1) << QString();
        // In the table's order: the first refusing row speaks.
        QTest::newRow("read already and no balance") << u"A2"_s << qint64(0) << qint64(0) << u"Já lida"_s;
        QTest::newRow("not of the invoice and no room") << u"B9"_s << qint64(5) << qint64(0) << u"Não é da nota"_s;
    }

    void eachCheckRefusesWithItsTextAndTheAlert()
    {
        QFETCH(QString, codigo);
        QFETCH(qint64, saldo);
        QFETCH(qint64, lugar);
        QFETCH(QString, recusa);
        m_saldo = saldo;
        m_lugar = lugar;

        aguardar(m_tela->ler(codigo));

        if (recusa.isEmpty()) {
            QCOMPARE(m_enviadas, QStringList{codigo});
            QVERIFY(m_ui->dialogos.isEmpty());
            QVERIFY(!m_ui->sons.contains(UiPort::somAlerta));
            QVERIFY(m_lidas.contains(codigo));
        } else {
            QVERIFY(m_enviadas.isEmpty());
            QCOMPARE(m_ui->sons, QStringList{UiPort::somAlerta});
            QCOMPARE(m_ui->dialogos.size(), 1);
            QCOMPARE(m_ui->dialogos.at(0).titulo, u"Falha"_s);
            QCOMPARE(m_ui->dialogos.at(0).texto, recusa);
        }
        QVERIFY(!m_tela->lendo());
    }

    // Each edit comes back in capitals with the focus asked back; the screen's own step runs in between.
    // Every text reaches the read-time meter: a code keyed in within a blink was scanned, a slow one typed.
    void theFieldsEditsAndCodesReachTheScreen()
    {
        QStringList passos;
        QList<bool> digitadas;
        m_variante->aoEditar = [&] { passos << u"editado "_s + m_tela->unit()->text(); };
        connect(m_tela, &TelaDeLeitura::focoNaUnit, this, [&] { passos << u"foco"_s; });
        verificarPor({{.recusa =
                           [&](const VarianteDeLeitura::Leitura &leitura) {
                               digitadas << leitura.digitada;
                               return false;
                           },
                       .texto = {}}});

        m_tela->unit()->editar(u"a"_s);
        m_agora += 20;
        m_tela->unit()->editar(u"a1"_s);
        m_tela->unit()->terminarEdicao();
        QTRY_COMPARE(m_enviadas, QStringList{u"A1"_s});
        QCOMPARE(passos, (QStringList{u"editado A"_s, u"foco"_s, u"editado A1"_s, u"foco"_s}));
        QCOMPARE(m_tela->unit()->text(), QString()); // cleared for the next code

        m_tela->unit()->editar(u"a"_s);
        m_agora += 150;
        m_tela->unit()->editar(u"a3"_s);
        m_tela->unit()->terminarEdicao();
        QTRY_COMPARE(m_enviadas, (QStringList{u"A1"_s, u"A3"_s}));
        QCOMPARE(digitadas, (QList<bool>{false, true}));
    }

    // Two codes from the field: the second waits for the first's reply to be handled, with the flag up all the
    // while. A read from elsewhere meanwhile is refused, with the screen told.
    void theFlagStaysUpUntilTheReplyIsHandled()
    {
        m_segurar = true;
        QStringList recusadas;
        m_variante->recusadaOcupada = [&](const QString &codigo) { recusadas << codigo; };
        QSignalSpy mudancas(m_tela, &TelaDeLeitura::lendoChanged);

        confirmarNoCampo(u"A1"_s);
        confirmarNoCampo(u"A3"_s);
        QTRY_COMPARE(m_enviadas, QStringList{u"A1"_s});
        QVERIFY(m_tela->lendo());

        aguardar(m_tela->ler(u"A4"_s));
        QCOMPARE(recusadas, QStringList{u"A4"_s});

        nadaAconteceEm(20ms); // room for the second to leave, were it not waiting for the first
        QCOMPARE(m_enviadas, QStringList{u"A1"_s}); // the second still waits
        m_portao.abrir();
        QTRY_COMPARE(m_enviadas, (QStringList{u"A1"_s, u"A3"_s}));
        QVERIFY(m_tela->lendo());
        m_portao.abrir();
        QTRY_VERIFY(!m_tela->lendo());
        QCOMPARE(m_lidas, (QStringList{u"A2"_s, u"A1"_s, u"A3"_s}));
        QVERIFY(mudancas.size() >= 2);
        QVERIFY(m_ui->dialogos.isEmpty());
    }

    // A code the field confirms while the read before it is being refused waits in the field and is read once
    // that refusal is over, never refused as busy: with the refusal's dialog held until the clerk closes it,
    // and with one the next read does not wait for.
    void aCodeConfirmedDuringARefusalIsReadAfterIt_data()
    {
        QTest::addColumn<bool>("esperarRecusa");
        QTest::newRow("dialog held until closed") << true;
        QTest::newRow("dialog not waited for") << false;
    }

    void aCodeConfirmedDuringARefusalIsReadAfterIt()
    {
        QFETCH(bool, esperarRecusa);
        m_variante->politica.esperarRecusa = esperarRecusa;
        m_ui->segurarDialogos = true;
        m_segurar = true;
        QStringList recusadas;
        m_variante->recusadaOcupada = [&](const QString &codigo) { recusadas << codigo; };
        const auto prepararDaTela = m_variante->preparar;
        m_variante->preparar = [&](const VarianteDeLeitura::Leitura &leitura) {
            VarianteDeLeitura::Envio envio = prepararDaTela(leitura);
            if (leitura.codigo == u"A1") // the server refuses the first
                envio.enviar = [this]() -> QCoro::Task<QString> {
                    m_enviadas << u"A1"_s;
                    co_await qCoro(&m_portao, &Portao::aberto);
                    co_return u"Bloqueada"_s;
                };
            return envio;
        };

        confirmarNoCampo(u"A1"_s);
        QTRY_COMPARE(m_enviadas, QStringList{u"A1"_s});
        m_portao.abrir();
        QTRY_COMPARE(m_ui->dialogos.size(), 1); // the refusal shows
        confirmarNoCampo(u"A3"_s); // as the clerk reads on
        if (esperarRecusa) {
            nadaAconteceEm(20ms); // room for the second to leave, were it not held by the dialog
            QCOMPARE(m_enviadas, QStringList{u"A1"_s});
            QVERIFY(m_tela->lendo());
            m_ui->responder(true); // the clerk closes it
        }
        QTRY_COMPARE(m_enviadas, (QStringList{u"A1"_s, u"A3"_s}));
        m_portao.abrir();
        QTRY_VERIFY(!m_tela->lendo());
        QCOMPARE(m_lidas, (QStringList{u"A2"_s, u"A3"_s}));
        QVERIFY(recusadas.isEmpty());
        QCOMPARE(m_ui->dialogos.at(0).texto, u"Recusada: Bloqueada"_s);
        if (!esperarRecusa)
            m_ui->responder(true);
    }

    // A read waits for the data it is checked against, and is refused aloud with its true reason when it
    // cannot go on: the load failed, or a new choice took the load over meanwhile (the read belongs to the
    // choice it was made under, and is never dropped unseen). Nothing is sent either way.
    void aReadOvertakenWhileItsLoadRunsIsRefusedAloud_data()
    {
        QTest::addColumn<bool>("novaEscolha");
        QTest::addColumn<QString>("recusa");
        QTest::newRow("the load fails") << false << textoFalhaAoCarregar();
        QTest::newRow("a new choice took the load over")
            << true << u"Leitura descartada: a seleção mudou. Leia a unit de novo."_s;
    }

    void aReadOvertakenWhileItsLoadRunsIsRefusedAloud()
    {
        QFETCH(bool, novaEscolha);
        QFETCH(QString, recusa);
        Portao carregada;
        auto carga = [&carregada](bool sucesso) {
            return [&carregada, sucesso] { return carregarAoAbrir(&carregada, sucesso); };
        };
        auto *estado = new EstadoCarga(u"units"_s, {}, nullptr, m_dono.get());
        estado->recarregar(carga(false));
        m_variante->carga = estado;

        auto leitura = m_tela->ler(u"A1"_s);
        if (novaEscolha) {
            m_tela->novaEscolha();
            estado->recarregar(carga(true));
        }
        carregada.abrir();
        aguardar(std::move(leitura));

        QVERIFY(m_enviadas.isEmpty());
        QCOMPARE(m_ui->sons, QStringList{UiPort::somAlerta});
        QCOMPARE(m_ui->dialogos.size(), 1);
        QCOMPARE(m_ui->dialogos.at(0).texto, recusa);
        QVERIFY(!m_tela->lendo());
    }

    // A screen whose form's button sends the field's code (the kit's variant for it): the field keeps the
    // code, in capitals and trimmed, and Enter confirms nothing (a confirmation would empty the field); a bad
    // code is told and left for the clerk to mend.
    void aFormKeepsTheCodeInTheField()
    {
        CodigoDoFormulario formulario;
        Servicos servicos = servicosDeTeste(nullptr, m_ui.get());
        servicos.api = &m_cliente.api;
        auto *tela = new TelaDeLeitura(servicos, false, formulario, m_dono.get());
        QSignalSpy foco(tela, &TelaDeLeitura::focoNaUnit);

        tela->unit()->editar(u" sbx1 "_s);
        tela->unit()->terminarEdicao();
        QCOMPARE(tela->unit()->text(), u"SBX1"_s);
        tela->unit()->editar(u"SBX1\tsbx2"_s);
        tela->unit()->terminarEdicao();
        QCOMPARE(tela->unit()->text(), u"SBX1\tSBX2"_s);
        QCOMPARE(m_ui->toasts.size(), 1); // the bad code's
        QCOMPARE(foco.size(), 2); // after each edit
        nadaAconteceEm(20ms);
        QCOMPARE(tela->unit()->text(), u"SBX1\tSBX2"_s);
        QVERIFY(!tela->lendo());
        delete tela; // before the variant it was handed
    }

    // An exception in the screen's read is logged, and the flag comes down all the same.
    void aFailingReadLowersTheFlag()
    {
        m_variante->ler = [](QString) -> QCoro::Task<> {
            throw std::runtime_error("no REST client");
            co_return;
        };
        aguardar(m_tela->ler(u"A1"_s));
        QVERIFY(!m_tela->lendo());
        aguardar(m_tela->ler(u"A3"_s)); // not refused as busy
        QVERIFY(!m_tela->lendo());
    }

    // The owner goes while a reply is out: nothing of the read runs afterwards, nothing reaches the clerk.
    void anOwnerGoneMidReplyIsLeftAlone()
    {
        m_segurar = true;
        bool recusada = false;
        m_variante->recusadaOcupada = [&](const QString &) { recusada = true; };
        auto leitura = m_tela->ler(u"A1"_s);
        QTRY_COMPARE(m_enviadas, QStringList{u"A1"_s});
        m_dono.reset();
        m_portao.abrir();
        aguardar(std::move(leitura));
        nadaAconteceEm(20ms); // room for an answer to reach a screen that is gone
        QCOMPARE(m_lidas, QStringList{u"A2"_s});
        QVERIFY(m_ui->toasts.isEmpty());
        QVERIFY(m_ui->dialogos.isEmpty());
        QVERIFY(!recusada);
    }
};

DROMIK_TEST_GUILESS_MAIN(TestTelaDeLeitura)
#include "tst_tela_de_leitura.moc"
