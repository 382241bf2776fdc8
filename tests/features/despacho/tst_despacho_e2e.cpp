// The dispatch screen on the program's own window against the sandbox, both ways: by sub-bay with a lot of the
// sub-bay taken out of sequence, then "Novo despacho" on to the next pending sequence; by reading units with
// one of another lot kept (Escape closing the truck suggestions, not the page), then the registered page left by
// its back arrow, which reloads the line. The back end sees each dispatch's body, and the shift list shows the
// dispatch.
#include "despacho_e2e.h"
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

class TestDespachoEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    // Sequence 2 waits in sub-bay 40-B, which lacks its lot: the clerk takes L-600-5 instead.
    void porSubVaoForaDaSequencia()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        m_sandbox->server.clearRequests();
        QVERIFY(abrirRota(window, u"operador"_s, u"tela-despacho-vao"_s, u"Despacho"_s, {1000, 900}));
        QVERIFY(escolherSequencia(window, u"2 · Remessa REM-6201"_s));
        QVERIFY(mostra(window, u"O SubVão não tem o lote L-600-2 da sequência."_s));
        // Side by side from 600 wide.
        QCOMPARE(campo(window, u"naveDespacho"_s)->mapToScene({0, 0}).y(),
                 campo(window, u"poraoDespacho"_s)->mapToScene({0, 0}).y());
        QVERIFY(!campo(window, u"despacharMesmoAssim"_s)->isEnabled());
        QVERIFY(tocar(window, u"lote_L-600-5"_s));
        QVERIFY(tocar(window, u"despacharMesmoAssim"_s));
        digitarNoCampo(window, campo(window, u"numeroCaminhao"_s), u"pt-9"_s);
        QTRY_COMPARE_WITH_TIMEOUT(campo(window, u"numeroCaminhao"_s)->property("text").toString(), u"PT-9"_s,
                                  kEsperaMs);
        fotografar(window, u"despacho-por-subvao-claro"_s);
        QVERIFY(tocar(window, u"confirmar"_s));
        QVERIFY(esperarPagina(window, u"DespachoRegistradoTela"_s));
        QVERIFY(mostra(window, u"L-600-5 ·\u00a0Vão 40 - Armazém 4 ›\u00a0SubVão 40-B"_s));

        const auto corpos = corposEnviados(m_sandbox->server, "POST", "/api/Despacho/Vano");
        QCOMPARE(corpos.size(), size_t(1));
        QCOMPARE(corpos.at(0).dump(),
                 R"({"IDITEMEMBARQUE":611,"IDSEQUENCIADESPACHO":9102,"IDBLOCO":40,"IDSUBBLOCO":402,"LOTE":"L-600-5",)"
                 R"("NUMEROCAMINHAO":"PT-9","USUARIO":"operador"})");

        // The next pending sequence of the tier is the first one.
        QVERIFY(tocar(window, u"novoDespacho"_s));
        QVERIFY(esperarPagina(window, u"Despacho"_s));
        QTRY_COMPARE_WITH_TIMEOUT(campo(window, u"sequenciaDespacho"_s)->property("semEscolha").toBool(), false,
                                  kEsperaMs);
        QVERIFY(mostra(window, u"1 · Remessa REM-6201"_s));
        QVERIFY(mostra(window, u"Informe o N° caminhão"_s));
        QCOMPARE(texto(window, u"numeroCaminhao"_s), QString());
        QVERIFY(!campo(window, u"avisoForaDaSequencia"_s));
        fotografar(window, u"despacho-proxima-sequencia-claro"_s);
        window->resize(560, 900);
        fotografar(window, u"despacho-estreita-claro"_s);
    }

    // Units of sequence 1, one of lot L-600-5 kept; the registered page left by its back arrow.
    void lendoUnitsComUmaForaDoLote()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        m_sandbox->server.clearRequests();
        QVERIFY(abrirRota(window, u"supervisor"_s, u"tela-despacho-vao"_s, u"Despacho"_s, {560, 900}));
        QVERIFY(escolherSequencia(window, u"1 · Entrega REM-6201"_s));
        QVERIFY(mostra(window, u"Secuencia de despacho"_s));
        // One field a row below 600.
        QVERIFY(campo(window, u"poraoDespacho"_s)->mapToScene({0, 0}).y()
                > campo(window, u"naveDespacho"_s)->mapToScene({0, 0}).y());
        QVERIFY(tocar(window, u"modoLerUnits"_s));
        QVERIFY(QTest::qWaitFor([&] { return campo(window, u"codigoUnit"_s)->isEnabled(); }, kEsperaMs));
        digitarNoCampo(window, campo(window, u"codigoUnit"_s), u"SBX0000701"_s);
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(mostra(window, u"L-600-1 ·\u00a0Vão 40 - Armazém 4 ›\u00a0SubVão 40-A"_s));
        digitar(window, u"SBX0000711"_s);
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(mostra(window, u"La unit SBX0000711 es del lote L-600-5, fuera de la secuencia."_s));
        QVERIFY(!campo(window, u"confirmar"_s)->isEnabled());
        fotografar(window, u"despacho-unit-fora-escuro"_s);
        QVERIFY(tocarTexto(window, u"Leer igual"_s));
        QVERIFY(mostra(window, u"fuera"_s));
        QVERIFY(QTest::qWaitFor([&] { return semPopups(window); }, kEsperaMs));
        // A day's truck, taken from the suggestions with Enter. Escape first closes the suggestions and nothing
        // else: the page stays, with its units and the text typed.
        digitarNoCampo(window, campo(window, u"numeroCaminhao"_s), u"yz9"_s);
        QVERIFY(mostra(window, u"XYZ9K88"_s));
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([&] { return !campo(window, u"sugestoesCaminhao"_s); }, kEsperaMs));
        QVERIFY(esperarPagina(window, u"Despacho"_s));
        QVERIFY(mostra(window, u"SBX0000701"_s));
        QCOMPARE(texto(window, u"numeroCaminhao"_s), u"YZ9"_s);
        QTest::keyClick(window, Qt::Key_Backspace); // the next edit suggests again
        digitar(window, u"9"_s);
        QVERIFY(mostra(window, u"XYZ9K88"_s));
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"numeroCaminhao"_s), u"XYZ9K88"_s, kEsperaMs);
        QVERIFY(QTest::qWaitFor([&] { return !campo(window, u"sugestoesCaminhao"_s); }, kEsperaMs));
        // The truck taken, the keyboard is back in the unit field for the next scan.
        QVERIFY(QTest::qWaitFor(
            [&] { return campo(window, u"codigoUnit"_s)->property("editor").value<QQuickItem *>()->hasActiveFocus(); },
            kEsperaMs));
        fotografar(window, u"despacho-lendo-units-escuro"_s);
        // Typed and never read (no Enter): it does not carry over to the next dispatch.
        digitar(window, u"SBX07"_s, 40);
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"codigoUnit"_s), u"SBX07"_s, kEsperaMs);
        QVERIFY(tocar(window, u"confirmar"_s));
        QVERIFY(esperarPagina(window, u"DespachoRegistradoTela"_s));

        const auto corpos = corposEnviados(m_sandbox->server, "POST", "/api/Despacho/Units");
        QCOMPARE(corpos.size(), size_t(1));
        QCOMPARE(corpos.at(0).dump(),
                 R"({"IDITEMEMBARQUE":610,"IDSEQUENCIADESPACHO":9101,"CODIGOBARRAUNITS":["SBX0000701","SBX0000711"],)"
                 R"("NUMEROCAMINHAO":"XYZ9K88","USUARIO":"supervisor"})");

        // The shift list shows it, one line per lot.
        QVERIFY(tocar(window, u"despachosDoTurno"_s));
        QVERIFY(esperarPagina(window, u"DespachosTurno"_s));
        QVERIFY(mostra(window, u"L-600-5"_s));
        clicar(window, campo(window, u"voltar"_s));
        QVERIFY(esperarPagina(window, u"DespachoRegistradoTela"_s));

        // Back: the line again, without the units read, the truck kept.
        const size_t linhas = escritas(m_sandbox->server, "GET", "/api/Despacho/LinhaSequencia").size();
        clicar(window, campo(window, u"voltar"_s));
        QVERIFY(esperarPagina(window, u"Despacho"_s));
        QTRY_VERIFY_WITH_TIMEOUT(
            escritas(m_sandbox->server, "GET", "/api/Despacho/LinhaSequencia").size() == linhas + 1, kEsperaMs);
        QTRY_VERIFY_WITH_TIMEOUT(!acharPorTexto(window->contentItem(), u"SBX0000701"_s), kEsperaMs);
        QCOMPARE(texto(window, u"numeroCaminhao"_s), u"XYZ9K88"_s);
        QCOMPARE(texto(window, u"codigoUnit"_s), QString());
        fotografar(window, u"despacho-linha-recarregada-escuro"_s);
        window->resize(1000, 900);
        fotografar(window, u"despacho-larga-escuro"_s);
    }
};

DROMIK_TEST_MAIN(TestDespachoEndToEnd)
#include "tst_despacho_e2e.moc"
