// The single-berth tally through the program's own view against the sandbox: a clerk opens the hub from the
// menu, is refused a tile before choosing, picks the train mode and a trip never positioned, opens the
// positioning and taps the timer; the sandbox then holds the positioning, the operation's start and the
// trip's first berthing, and the positioning shows when the screen is opened again; opened again while the first
// positioning is still out, the screen waits for it and doubles nothing.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"
#include "viagem_de_teste.h"

#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

class TestTallyEndToEnd : public TesteE2E
{
    Q_OBJECT

private:
    // The positioning's state object, for its lookup at opening.
    static QObject *posicionamento(QQuickWindow *window)
    {
        QQuickItem *pagina = campo(window, u"Posicionamento"_s);
        return pagina ? pagina->property("model").value<QObject *>() : nullptr;
    }

    // The result dialog's visible OK button.
    static QQuickItem *okDoResultado(QQuickWindow *window)
    {
        return acharItem(window->contentItem(), [](QQuickItem *item) {
            return item->inherits("QQuickAbstractButton") && item->isVisible()
                && item->property("text").toString() == u"OK"_s;
        });
    }

    static bool abrirPosicionamento(QQuickWindow *window)
    {
        clicar(window, campo(window, u"menu0"_s));
        return esperarPagina(window, u"Posicionamento"_s)
            && QTest::qWaitFor([&] { return posicionamento(window)->property("carregado").toBool(); }, kEsperaMs);
    }

private Q_SLOTS:
    void aTrainTripIsPositionedFromTheHub_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("viagem");
        QTest::addColumn<int>("idViagem");
        QTest::addColumn<int>("vagao");
        QTest::addColumn<QString>("recusa");
        QTest::addColumn<QString>("fotos");

        QTest::newRow("operador") << u"operador"_s << u"Operador Sandbox"_s << u"TREM-601"_s << 601 << 6011
                                  << u"Selecione o modal e viagem!"_s << u"tally-claro"_s;
        QTest::newRow("supervisor") << u"supervisor"_s << u"Supervisora Sandbox"_s << u"TREM-604"_s << 604 << 6041
                                    << u"¡Seleccione el modal y viaje!"_s << u"tally-escuro"_s;
    }

    void aTrainTripIsPositionedFromTheHub()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, nome);
        QFETCH(QString, viagem);
        QFETCH(int, idViagem);
        QFETCH(int, vagao);
        QFETCH(QString, recusa);
        QFETCH(QString, fotos);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, usuario, u"tela-tally"_s, u"Tally"_s, {800, 800}));
        fotografar(window, fotos + u"-hub"_s);
        clicar(window, campo(window, u"menu0"_s));
        QVERIFY(mostra(window, recusa));
        QVERIFY(!campo(window, u"Posicionamento"_s));

        QVERIFY(escolherNaLista(window, u"tipoViagem"_s, u"FERROVIARIO"_s, fotos + u"-modais"_s));
        QVERIFY(escolherNaLista(window, u"viagem"_s, viagem, fotos + u"-viagens"_s));
        QVERIFY(!acharPorTexto(window->contentItem(), u"TREM-603"_s)); // gone out through the gate
        fotografar(window, fotos + u"-escolhido"_s);

        m_sandbox->server.clearRequests();
        QVERIFY(abrirPosicionamento(window));
        QCOMPARE(texto(window, u"dataPosicionamento"_s), u"__/__/____ 00:00"_s);
        fotografar(window, fotos + u"-posicionamento"_s);
        clicar(window, campo(window, u"posicionar"_s));
        QVERIFY(QTest::qWaitFor([&] { return okDoResultado(window) != nullptr; }, kEsperaMs));
        const QString mostrado = texto(window, u"dataPosicionamento"_s);
        QVERIFY(mostrado != u"__/__/____ 00:00"_s);
        QTRY_COMPARE_WITH_TIMEOUT(escritas(m_sandbox->server, "POST", "/api/Encoste").size(), size_t(1), kEsperaMs);
        fotografar(window, fotos + u"-posicionado"_s);

        const auto posicoes = corposEnviados(m_sandbox->server, "POST", "/api/Posicionamento");
        QCOMPARE(posicoes.size(), size_t(1));
        const std::string momento = posicoes.front().at(0).at("dtposicionamento");
        QCOMPARE(posicoes.front().at(0).at("usuario"), nome.toStdString());
        const auto inicios = corposEnviados(m_sandbox->server, "PUT", "/api/Viagem/ViagemOperacaoUpd");
        QCOMPARE(inicios.size(), size_t(1));
        QCOMPARE(inicios.front().at(0).at("id"), idViagem);
        QCOMPARE(inicios.front().at(0).at("dtiniciooperacao"), momento);
        const auto encostes = corposEnviados(m_sandbox->server, "POST", "/api/Encoste");
        QCOMPARE(encostes.front().at(0).at("seqencoste"), 1);
        QCOMPARE(encostes.front().at(0).at("idnotaplacavagao"), nlohmann::ordered_json::array({vagao}));

        clicar(window, okDoResultado(window));
        QTRY_VERIFY_WITH_TIMEOUT(!okDoResultado(window), kEsperaMs);

        // Again from the hub: the sandbox answers with the positioning just recorded, to the minute shown.
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(esperarPagina(window, u"Tally"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!campo(window, u"Posicionamento"_s), kEsperaMs);
        QVERIFY(abrirPosicionamento(window));
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"dataPosicionamento"_s), mostrado, kEsperaMs);
    }

    // A lookup that failed leaves nothing out: the button shows its timer again, never a spinner that waits for
    // nothing, and a tap asks again (a trip already positioned: nothing is sent but the lookup).
    void aFailedLookupLeavesTheTimerToTap()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirViagemDeTrem(window, u"operador"_s, u"tela-tally"_s, u"Tally"_s, {480, 800}, u"TREM-602"_s));

        const std::string vagoes = "/api/Nfxml/GetNfxmlSemEncosteByIdViagem";
        m_sandbox->sandbox->failures().fail(vagoes);
        clicar(window, campo(window, u"menu0"_s));
        QVERIFY(esperarPagina(window, u"Posicionamento"_s));
        QVERIFY(mostra(window, u"Falha ao carregar os dados"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!campo(window, u"posicionandoOuConsultando"_s), kEsperaMs);
        QVERIFY(campo(window, u"iconePosicionar"_s));
        QVERIFY(!posicionamento(window)->property("carregado").toBool());
        fotografar(window, u"tally-posicionamento-consulta-falhou"_s);

        m_sandbox->sandbox->failures().healAll();
        QQuickItem *ok = acharItem(window->contentItem(), [](QQuickItem *item) {
            return item->inherits("QQuickAbstractButton") && item->isVisible()
                && item->property("text").toString() == u"Ok"_s;
        });
        QVERIFY(ok);
        clicar(window, ok);
        QTRY_VERIFY_WITH_TIMEOUT(!acharPorTexto(window->contentItem(), u"Falha ao carregar os dados"_s), kEsperaMs);
        m_sandbox->server.clearRequests();
        clicar(window, campo(window, u"posicionar"_s));
        QTRY_VERIFY_WITH_TIMEOUT(posicionamento(window)->property("carregado").toBool(), kEsperaMs);
        QTRY_VERIFY_WITH_TIMEOUT(campo(window, u"iconePosicionar"_s), kEsperaMs);
        QCOMPARE(texto(window, u"dataPosicionamento"_s), u"04/03/2026 07:10"_s);
        QVERIFY(escritas(m_sandbox->server, "POST", "/api/Posicionamento").empty());
    }

    // The positioning held, the clerk leaves and opens "Posicionamento" again at once and taps: the screen spins
    // until the first positioning and the steps it started are in, then shows its time; the trip is positioned,
    // its operation started and its first berthing opened once each.
    void aPositioningLeftUnderWayIsNotDoubled()
    {
        // A trip never positioned: the sandbox as seeded.
        m_sandbox->sandbox = std::make_unique<sandbox::Sandbox>(sandbox::loadSeed(DROMIK_SANDBOX_SEED));
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirViagemDeTrem(window, u"operador"_s, u"tela-tally"_s, u"Tally"_s, {480, 800}, u"TREM-601"_s));
        QVERIFY(abrirPosicionamento(window));

        auto segura = m_sandbox->segurar({"/api/Posicionamento"});
        m_sandbox->server.clearRequests();
        clicar(window, campo(window, u"posicionar"_s));
        QTRY_COMPARE_WITH_TIMEOUT(escritas(m_sandbox->server, "POST", "/api/Posicionamento").size(), size_t(1),
                                  kEsperaMs);
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(esperarPagina(window, u"Tally"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!campo(window, u"Posicionamento"_s), kEsperaMs);
        clicar(window, campo(window, u"menu0"_s));
        QVERIFY(esperarPagina(window, u"Posicionamento"_s));
        QVERIFY(visivel(window, u"posicionandoOuConsultando"_s));
        fotografar(window, u"tally-posicionamento-em-curso"_s);
        clicar(window, campo(window, u"posicionar"_s));

        segura->release();
        m_sandbox->semAtraso();
        QTRY_VERIFY_WITH_TIMEOUT(posicionamento(window)->property("carregado").toBool(), kEsperaMs);
        QTRY_VERIFY_WITH_TIMEOUT(texto(window, u"dataPosicionamento"_s) != u"__/__/____ 00:00"_s, kEsperaMs);
        QTRY_VERIFY_WITH_TIMEOUT(semPedidosNoAr(), kEsperaMs);
        QCOMPARE(escritas(m_sandbox->server, "POST", "/api/Posicionamento").size(), size_t(1));
        QCOMPARE(escritas(m_sandbox->server, "PUT", "/api/Viagem/ViagemOperacaoUpd").size(), size_t(1));
        QCOMPARE(escritas(m_sandbox->server, "POST", "/api/Encoste").size(), size_t(1));
    }
};

DROMIK_TEST_MAIN(TestTallyEndToEnd)
#include "tst_tally_e2e.moc"
