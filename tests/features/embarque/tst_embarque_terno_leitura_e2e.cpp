// Gang loading by units through the program's own view against the sandbox: a code the server refuses shows
// its red toast over the whole window, and a code the clerk taps the field for and types while that toast is
// up, as it shrinks away, or once it has gone is read all the same: its validation reaches the server and
// the code counts as read.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QPointer>
#include <QQuickItem>

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

namespace {

constexpr std::string_view validacao = "/embarquecrud/api/DromikEmbarqueSubBloco/ValidarUnitEmbarquePermissoes";

// The toast that says `texto`, shown or on its way out.
QQuickItem *toastQueDiz(QQuickWindow *window, const QString &texto)
{
    return acharEntreTodos(window->contentItem(), [&](QQuickItem *item) {
        return item->property("closing").isValid() && item->property("text").toString().contains(texto);
    });
}

// How many validations of `codigo` the server received.
size_t validacoesDe(const fake::FakeBackend &server, const QString &codigo)
{
    size_t vezes = 0;
    for (const fake::RecordedRequest &r : escritas(server, "PUT", validacao))
        vezes += r.query().find("codigoBarra=" + codigo.toStdString()) != std::string::npos ? 1 : 0;
    return vezes;
}

} // namespace

class TestEmbarqueTernoLeituraEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    void aCodeTypedAroundARefusalsToastIsRead_data()
    {
        QTest::addColumn<QString>("quando");
        QTest::newRow("while the toast shows") << u"shown"_s;
        QTest::newRow("as the toast goes") << u"closing"_s;
        QTest::newRow("once the toast is gone") << u"gone"_s;
    }

    void aCodeTypedAroundARefusalsToastIsRead()
    {
        QFETCH(QString, quando);
        const QString recusada = u"Unit não pertence à carga da sequência"_s;

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(abrirRota(window, u"operador"_s, u"tela-embarque-terno"_s, u"EmbarqueTerno"_s, {480, 800}));
        QVERIFY(escolherNoFormulario(window, u"terno"_s, u"1 Terno Diurno TD"_s));
        QTRY_COMPARE(texto(window, u"navio"_s), u"MV Ponta Norte"_s);
        QPointer<QQuickItem> porUnits = campo(window, u"cartaoUnits"_s);
        QVERIFY(porUnits);
        QTRY_VERIFY(porUnits->isEnabled());
        trazerParaATela(porUnits);
        clicar(window, porUnits);
        QTRY_VERIFY(visivel(window, u"unit"_s));
        QVERIFY(QTest::qWaitFor(semPedidosNoAr, kEsperaMs));

        // A unit of another cargo: the server refuses it, in the red toast.
        m_sandbox->server.clearRequests();
        digitarUnit(window, u"SBX0000601"_s);
        QPointer<QQuickItem> toast;
        QTRY_VERIFY_WITH_TIMEOUT((toast = toastQueDiz(window, recusada)), kEsperaMs);
        QCOMPARE(validacoesDe(m_sandbox->server, u"SBX0000601"_s), size_t(1));
        if (quando == u"closing"_s)
            QTRY_VERIFY_WITH_TIMEOUT(toast && toast->property("closing").toBool(), kEsperaMs);
        else if (quando == u"gone"_s)
            QTRY_VERIFY_WITH_TIMEOUT(!toastQueDiz(window, recusada), kEsperaMs);

        // The clerk taps the field (through the toast, which takes no input) and types the next code by hand,
        // into whatever has the keyboard.
        QPointer<QQuickItem> unit = campo(window, u"unit"_s);
        QVERIFY(unit);
        QPointer<QQuickItem> editor = unit->property("editor").value<QQuickItem *>();
        QVERIFY(editor);
        clicar(window, editor);
        QTRY_VERIFY(editor->hasActiveFocus());
        digitar(window, u"SBX0000671"_s);
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(validacoesDe(m_sandbox->server, u"SBX0000671"_s), size_t(1), kEsperaMs);
        QTRY_COMPARE_WITH_TIMEOUT(texto(window, u"lido"_s), u"1"_s, kEsperaMs);
    }
};

DROMIK_TEST_MAIN(TestEmbarqueTernoLeituraEndToEnd)
#include "tst_embarque_terno_leitura_e2e.moc"
