// The single-berth tally's stoppages through the program's own view against the sandbox: a clerk picks a
// trip on the hub, opens the stoppage tile, starts a manoeuvre between berthings and ends it; the sandbox then
// holds the stoppage closed, the current berthing closed and the next one opened, and the page goes back to
// the hub by itself.
#include "paralisacao_tally.h"
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"
#include "utils/agora_local.h"
#include "utils/iso_date_time.h"
#include "viagem_de_teste.h"

#include <QCoroTimer>
#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

ParalisacaoTally *tela(QQuickWindow *window)
{
    QQuickItem *pagina = campo(window, u"Paralisacao"_s);
    return pagina ? qobject_cast<ParalisacaoTally *>(pagina->property("model").value<QObject *>()) : nullptr;
}

// The result dialog's visible OK button.
QQuickItem *okDoResultado(QQuickWindow *window)
{
    return botaoVisivel(window, u"OK"_s);
}

} // namespace

class TestParalisacaoTallyEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    void aManoeuvreIsStartedAndEndedFromTheHub_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("fotos");
        QTest::addColumn<QString>("viagem");
        QTest::addColumn<int>("encoste"); // the current berthing
        QTest::addColumn<int>("livre"); // the wagon still without a berthing

        QTest::newRow("operador") << u"operador"_s << u"Operador Sandbox"_s << u"paralisacao-claro"_s << u"TREM-605"_s
                                  << 52 << 6053;
        QTest::newRow("supervisor") << u"supervisor"_s << u"Supervisora Sandbox"_s << u"paralisacao-escuro"_s
                                    << u"TREM-606"_s << 62 << 6063;
    }

    void aManoeuvreIsStartedAndEndedFromTheHub()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, nome);
        QFETCH(QString, fotos);
        QFETCH(QString, viagem);
        QFETCH(int, encoste);
        QFETCH(int, livre);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirViagemDeTrem(window, usuario, u"tela-tally"_s, u"Tally"_s, {800, 800}, viagem));
        m_sandbox->server.clearRequests();

        clicar(window, campo(window, u"menu1"_s));
        QVERIFY(esperarPagina(window, u"Paralisacao"_s));
        ParalisacaoTally *model = tela(window);
        QVERIFY(model);
        // The 2 s reset and the 5 s close are not waited for in real time.
        model->setPausa([](std::chrono::milliseconds) { return QCoro::sleepFor(std::chrono::milliseconds(1)); });
        QTRY_VERIFY_WITH_TIMEOUT(texto(window, u"tituloEncoste"_s).startsWith(u"2º "_s), kEsperaMs);
        QTRY_VERIFY_WITH_TIMEOUT(!model->carregandoMotivos(), kEsperaMs);
        // The trip read again, which the page does not show: until then a start is refused without a word. Its
        // lookup left with the page's opening.
        QTRY_VERIFY_WITH_TIMEOUT(semPedidosNoAr(), kEsperaMs);
        fotografar(window, fotos + u"-aberta"_s);

        QVERIFY(escolherNaSelecao(window, u"motivo"_s, u"MANOBRA ENTRE ENCOSTES"_s));
        QVERIFY(texto(window, u"responsavel"_s).endsWith(u": FERROVIA"_s));
        QTRY_VERIFY_WITH_TIMEOUT(semPopups(window), kEsperaMs);
        clicar(window, campo(window, u"linhaInicioBotao"_s));
        QVERIFY(QTest::qWaitFor([&] { return okDoResultado(window) != nullptr; }, kEsperaMs));
        QTRY_COMPARE_WITH_TIMEOUT(escritas(m_sandbox->server, "PUT", "/api/Encoste").size(), size_t(1), kEsperaMs);
        fotografar(window, fotos + u"-iniciada"_s);
        clicar(window, okDoResultado(window));
        QTRY_VERIFY_WITH_TIMEOUT(!okDoResultado(window), kEsperaMs);
        QVERIFY(!texto(window, u"linhaInicioTexto"_s).endsWith(u"__/__/____ 00:00"_s));

        const auto inicios = corposEnviados(m_sandbox->server, "POST", "/api/Paralisacao");
        QCOMPARE(inicios.size(), size_t(1));
        QCOMPARE(inicios.front().at(0).at("idmotivoparalisacao"), 1);
        QCOMPARE(inicios.front().at(0).at("idencoste"), encoste);
        QCOMPARE(inicios.front().at(0).at("usuario"), nome.toStdString());
        const auto fechado = corposEnviados(m_sandbox->server, "PUT", "/api/Encoste").front().at(0);
        QCOMPARE(fechado.at("id"), encoste);
        QCOMPARE(fechado.at("dtfim"), inicios.front().at(0).at("dtinicio"));

        // The end must come after the start, to the millisecond the screen compares.
        const std::optional<IsoDateTime> inicio
            = IsoDateTime::parse(QString::fromStdString(inicios.front().at(0).at("dtinicio").get<std::string>()));
        QVERIFY(inicio);
        QTRY_VERIFY_WITH_TIMEOUT(agoraLocal().toQDateTime() > inicio->toQDateTime(), kEsperaMs);
        clicar(window, campo(window, u"linhaFimBotao"_s));
        QTRY_COMPARE_WITH_TIMEOUT(escritas(m_sandbox->server, "POST", "/api/Encoste").size(), size_t(1), kEsperaMs);
        const auto fins = corposEnviados(m_sandbox->server, "PUT", "/api/Paralisacao");
        QCOMPARE(fins.size(), size_t(1));
        const auto proximo = corposEnviados(m_sandbox->server, "POST", "/api/Encoste").front().at(0);
        QCOMPARE(proximo.at("seqencoste"), 3);
        QCOMPARE(proximo.at("dtinicio"), fins.front().at(0).at("dtfim"));
        QCOMPARE(proximo.at("idnotaplacavagao"), nlohmann::ordered_json::array({livre}));

        // Done with this berthing: back on the hub.
        QVERIFY(esperarPagina(window, u"Tally"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!campo(window, u"Paralisacao"_s), kEsperaMs);
    }

    // The open stoppage's lookup fails: the alert, the stoppage not shown as none to end; the end button loads
    // again (told again while it fails) and, once the lookup answers, ends the stoppage the lookup found.
    void aFailedOpeningIsToldAndTheEndLoadsAgain()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirViagemDeTrem(window, u"operador"_s, u"tela-tally"_s, u"Tally"_s, {480, 800}, u"TREM-602"_s));
        m_sandbox->sandbox->failures().fail("/ParalisacaoGetRecentByIdViagem");
        m_sandbox->server.clearRequests();

        clicar(window, campo(window, u"menu1"_s));
        QVERIFY(esperarPagina(window, u"Paralisacao"_s));
        ParalisacaoTally *model = tela(window);
        QVERIFY(model);
        model->setPausa([](std::chrono::milliseconds) { return QCoro::sleepFor(std::chrono::milliseconds(1)); });
        QVERIFY(dialogoDiz(window, u"Falha ao carregar os dados"_s));
        fotografar(window, u"paralisacao-falha"_s);
        QVERIFY(tocarTexto(window, u"Ok"_s));
        QTRY_VERIFY_WITH_TIMEOUT(semPopups(window) && !model->carregandoMotivos(), kEsperaMs);
        fotografar(window, u"paralisacao-falha-fechado"_s);

        clicar(window, campo(window, u"linhaFimBotao"_s));
        QVERIFY(dialogoDiz(window, u"Falha ao carregar os dados"_s));
        QVERIFY(escritas(m_sandbox->server, "PUT", "/api/Paralisacao").empty());
        QVERIFY(tocarTexto(window, u"Ok"_s));
        QTRY_VERIFY_WITH_TIMEOUT(semPopups(window) && !model->carregandoMotivos(), kEsperaMs);

        m_sandbox->sandbox->failures().healAll();
        clicar(window, campo(window, u"linhaFimBotao"_s));
        QTRY_COMPARE_WITH_TIMEOUT(escritas(m_sandbox->server, "PUT", "/api/Paralisacao").size(), size_t(1), kEsperaMs);
        fotografar(window, u"paralisacao-falha-encerrada"_s);
    }
};

DROMIK_TEST_MAIN(TestParalisacaoTallyEndToEnd)
#include "tst_paralisacao_tally_e2e.moc"
