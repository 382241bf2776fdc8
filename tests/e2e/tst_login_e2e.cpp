// The program's root view against the sandbox back end on a loopback port: a clerk types user and
// password, presses Enter, and the menu page is shown.
#include "e2e_support.h"

using namespace dromik;
using namespace dromik::testing;
using namespace Qt::StringLiterals;

class TestLoginEndToEnd : public TesteE2E
{
    Q_OBJECT

private Q_SLOTS:
    void typedLoginReachesTheMenu()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QCOMPARE(window->size(), QSize(480, 800)); // the login's window size

        QVERIFY(entrar(window, u"operador"_s, u"operador"_s));
        QTRY_VERIFY(!acharPorNome(window->contentItem(), u"LoginScreen"_s)); // the menu replaced it
    }
};

QTEST_MAIN(TestLoginEndToEnd)
#include "tst_login_e2e.moc"
