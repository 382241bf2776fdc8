// The dispatch screen in the clerk's 480x800 window, through the program's own view against the sandbox: the
// truck field and CONFIRMAR are in view and take a tap in either mode however many units are read, as is the
// unit field while it reads; when the back end refuses a dispatch, its reason and CONFIRMAR are both in view,
// not pushed below the card's fold.
// A program of its own: the refusal it scripts stays on the back end, which a program's tests share.
#include "despacho_e2e.h"
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

class TestDespachoJanelaEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    // By sub-bay, its out-of-sequence notice too, then reading none, two and twelve units: what the clerk fills
    // next shows whole without a scroll, with the latest read and a refusal, and a tap where it shows reaches it
    // (the truck field takes the keyboard, CONFIRMAR sends all twelve).
    void theFieldsNeededNextStayInView()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, u"operador"_s, u"tela-despacho-vao"_s, u"Despacho"_s, {480, 800}));
        QVERIFY(escolherSequencia(window, u"1 · Remessa REM-6201"_s));
        QVERIFY(mostra(window, u"Sequência de despacho"_s));

        // The first of `nomes` that does not come whole on screen; empty when all do.
        const auto foraDeVista = [&](const QStringList &nomes) {
            for (const QString &nome : nomes) {
                if (!QTest::qWaitFor([&] { return inteiroNaTela(window, campo(window, nome)); }, kEsperaMs))
                    return nome;
            }
            return esperarLayout(window) ? QString() : u"layout"_s;
        };
        const QStringList seguintes{u"numeroCaminhao"_s, u"confirmar"_s};
        const QStringList lendo{u"codigoUnit"_s, u"numeroCaminhao"_s, u"confirmar"_s};

        QCOMPARE(foraDeVista(seguintes), QString());
        fotografar(window, u"despacho-480x800-por-subvao"_s);
        // The sub-bay lacks sequence 2's lot: its notice and lots above the foot.
        QVERIFY(escolherNaLista(window, u"sequenciaDespacho"_s, u"2 · Remessa REM-6201"_s));
        QVERIFY(mostra(window, u"O SubVão não tem o lote L-600-2 da sequência."_s));
        QCOMPARE(foraDeVista(seguintes), QString());
        fotografar(window, u"despacho-480x800-fora-da-sequencia"_s);
        QVERIFY(escolherNaLista(window, u"sequenciaDespacho"_s, u"1 · Remessa REM-6201"_s));
        QVERIFY(QTest::qWaitFor([&] { return !campo(window, u"avisoForaDaSequencia"_s); }, kEsperaMs));

        // The card's tap leaves the keyboard in the unit field; the codes go in as a scanner sends them.
        QVERIFY(tocar(window, u"modoLerUnits"_s));
        QVERIFY(QTest::qWaitFor([&] { return campo(window, u"codigoUnit"_s)->isEnabled(); }, kEsperaMs));
        QCOMPARE(foraDeVista(lendo), QString());
        fotografar(window, u"despacho-480x800-sem-units"_s);
        const auto ler = [&](const QString &codigo) {
            escanearTeclas(window, codigo);
            return mostra(window, codigo);
        };
        QVERIFY(ler(u"SBX0000701"_s));
        QVERIFY(ler(u"SBX0000702"_s));
        QCOMPARE(foraDeVista(lendo), QString());
        fotografar(window, u"despacho-480x800-duas-units"_s);

        for (const QString &codigo :
             {u"SBX0000703"_s, u"SBX0000704"_s, u"SBX0000705"_s, u"SBX0000706"_s, u"SBX0000707"_s, u"SBX0000708"_s})
            QVERIFY2(ler(codigo), qPrintable(codigo));
        // Four of other lots, kept.
        for (const QString &codigo : {u"SBX0000711"_s, u"SBX0000712"_s, u"SBX0000721"_s, u"SBX0000722"_s}) {
            escanearTeclas(window, codigo);
            QVERIFY2(tocarTexto(window, u"Ler mesmo assim"_s), qPrintable(codigo));
            QVERIFY(QTest::qWaitFor([&] { return semPopups(window); }, kEsperaMs));
            QVERIFY2(mostra(window, codigo), qPrintable(codigo));
        }
        QCOMPARE(foraDeVista(lendo), QString());
        // The rows scroll under the field: the latest read shows, and so does a refusal.
        const auto inteiro = [&](const QString &texto) {
            return QTest::qWaitFor([&] { return inteiroNaTela(window, acharPorTexto(window->contentItem(), texto)); },
                                   kEsperaMs);
        };
        QVERIFY(inteiro(u"SBX0000722"_s));
        fotografar(window, u"despacho-480x800-doze-units"_s);
        escanearTeclas(window, u"SBX0000799"_s);
        QVERIFY(inteiro(u"Unit bloqueada para despacho"_s));
        QCOMPARE(foraDeVista(lendo), QString());
        fotografar(window, u"despacho-480x800-doze-units-recusa"_s);

        // Where they show, with no scroll: the truck field takes the keyboard, CONFIRMAR sends.
        QQuickItem *caminhao = campo(window, u"numeroCaminhao"_s);
        clicar(window, caminhao);
        QVERIFY(QTest::qWaitFor([&] { return caminhao->property("editor").value<QQuickItem *>()->hasActiveFocus(); },
                                kEsperaMs));
        digitar(window, u"pt-9"_s);
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"numeroCaminhao"_s), u"PT-9"_s, kEsperaMs);
        QCOMPARE(foraDeVista(seguintes), QString());
        // Refused, so that the units stay free for this program's other test.
        m_sandbox->server.setReply("POST", "/embarquecrud/api/Despacho/Units",
                                   fake::textReply("Caminhão já em trânsito", 400));
        QVERIFY(QTest::qWaitFor([&] { return campo(window, u"confirmar"_s)->isEnabled(); }, kEsperaMs));
        clicar(window, campo(window, u"confirmar"_s));
        QVERIFY(mostra(window, u"Caminhão já em trânsito"_s));
        const auto corpos = corposEnviados(m_sandbox->server, "POST", "/api/Despacho/Units");
        QCOMPARE(corpos.size(), size_t(1));
        QCOMPARE(corpos.at(0).at("CODIGOBARRAUNITS").size(), size_t(12));
        QCOMPARE(foraDeVista({u"falhaConfirmacao"_s, u"confirmar"_s}), QString());
    }

    void aRefusedDispatchKeepsConfirmInView()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, u"operador"_s, u"tela-despacho-vao"_s, u"Despacho"_s, {480, 800}));
        QVERIFY(escolherSequencia(window, u"1 · Remessa REM-6201"_s));
        QVERIFY(tocar(window, u"modoLerUnits"_s));
        QVERIFY(QTest::qWaitFor([&] { return campo(window, u"codigoUnit"_s)->isEnabled(); }, kEsperaMs));
        digitarNoCampo(window, campo(window, u"codigoUnit"_s), u"SBX0000701"_s);
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(mostra(window, u"L-600-1 ·\u00a0Vão 40 - Armazém 4 ›\u00a0SubVão 40-A"_s));
        trazerParaATela(campo(window, u"numeroCaminhao"_s));
        digitarNoCampo(window, campo(window, u"numeroCaminhao"_s), u"pt-01"_s);
        QTest::keyClick(window, Qt::Key_Escape); // the suggestions closed, the page kept

        m_sandbox->server.setReply("POST", "/embarquecrud/api/Despacho/Units",
                                   fake::textReply("Caminhão já em trânsito", 400));
        QVERIFY(tocar(window, u"confirmar"_s));
        QVERIFY(mostra(window, u"Caminhão já em trânsito"_s));
        QVERIFY(esperarLayout(window));
        fotografar(window, u"despacho-recusado-480x800"_s);
        QTRY_VERIFY_WITH_TIMEOUT(inteiroNaTela(window, campo(window, u"confirmar"_s)), kEsperaMs);
        QVERIFY(inteiroNaTela(window, campo(window, u"falhaConfirmacao"_s)));
    }
};

DROMIK_TEST_MAIN(TestDespachoJanelaEndToEnd)
#include "tst_despacho_janela_e2e.moc"
