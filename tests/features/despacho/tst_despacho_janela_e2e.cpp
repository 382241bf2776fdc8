// The dispatch screen in the clerk's 480x800 window, through the program's own view against the sandbox: when
// the back end refuses a dispatch, its reason and CONFIRMAR are both in view, not pushed below the card's fold.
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
