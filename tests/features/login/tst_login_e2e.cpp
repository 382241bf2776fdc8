// The program's root view against the sandbox back end on a loopback port: a clerk types user and
// password, presses Enter, and the menu page is shown with its cards; the menu asks before the program ends.
#include "support/e2e_support.h"
#include "support/programa_de_testes.h"

#include <QAccessible>
#include <QPointer>
#include <QSignalSpy>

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

    // Cards of routes with one name are told apart by their accessible description, as a person tells them
    // apart (the way of working the route names), the plain one of the name with none.
    void menuCardsOfOneNameHaveTheirOwnDescription()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(entrar(window, u"operador"_s, u"operador"_s));
        QVERIFY(esperarPagina(window, u"Menu"_s));
        const QList<std::pair<QString, QString>> cartoes{{u"tela-embarque"_s, QString()},
                                                         {u"tela-embarque-vao"_s, u"Por vão"_s},
                                                         {u"tela-embarque-manual"_s, u"Manual"_s}};
        for (const auto &[code, descricao] : cartoes) {
            QPointer<QQuickItem> card = nullptr;
            QTRY_VERIFY((card = acharPorNome(window->contentItem(), code)));
            QAccessibleInterface *acessivel = QAccessible::queryAccessibleInterface(card);
            QVERIFY(acessivel);
            QCOMPARE(acessivel->text(QAccessible::Name), u"Embarque"_s);
            QCOMPARE(acessivel->text(QAccessible::Description), descricao);
        }
    }

    // After a password login the menu is the only page: Escape asks, "Sim" ends the program (the engine asks
    // the application to quit), "Não" leaves the menu shown.
    void exitConfirmationOnTheMenu_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<bool>("encerra");
        QTest::newRow("Sim") << u"Sim"_s << true;
        QTest::newRow("Não") << u"Não"_s << false;
    }

    void exitConfirmationOnTheMenu()
    {
        QFETCH(QString, botao);
        QFETCH(bool, encerra);

        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        QVERIFY(entrar(window, u"operador"_s, u"operador"_s));
        QVERIFY(esperarPagina(window, u"Menu"_s));
        QSignalSpy saida(&programa.engine, &QQmlEngine::quit);

        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(acharPorTexto(window->contentItem(), u"Você deseja sair do app?"_s));
        QPointer<QQuickItem> resposta = nullptr;
        QTRY_VERIFY((resposta = acharPorTexto(window->contentItem(), botao)));
        clicar(window, resposta);
        QTRY_VERIFY(!acharPorTexto(window->contentItem(), u"Você deseja sair do app?"_s));
        if (encerra) {
            QTRY_COMPARE(saida.count(), 1);
        } else {
            QVERIFY(esperarPagina(window, u"Menu"_s));
            QCOMPARE(saida.count(), 0);
        }
    }

    // A login service slow to answer: while it is out the Entrar button shows the spinner in place of its
    // caption, a second Enter sends nothing more, and the spinner goes once the answer came. Last: the held
    // route stays on the shared back end.
    void aLoginUnderWayShowsItsBusySign()
    {
        JanelaDoPrograma programa;
        QVERIFY(programa.exposta());
        QQuickWindow *window = programa.window;
        auto hold = std::make_shared<fake::ReplyHold>();
        m_sandbox->server.setReply(
            "POST", "/login/api/Login/verificaLogin",
            fake::heldUntilReleased(
                fake::jsonReply(R"({"isCredentialsValid":false,"isTwoFactor":false,"idUsuario":""})"), hold));
        m_sandbox->server.clearRequests();
        QPointer<QQuickItem> botao = nullptr;
        QTRY_VERIFY((botao = acharPorNome(window->contentItem(), u"entrar"_s)));
        // Hidden until the login is under way: looked for among the hidden items too.
        QPointer<QQuickItem> espera
            = acharEntreTodos(botao, [](QQuickItem *item) { return item->objectName() == u"entrando"_s; });
        QVERIFY(espera);
        QVERIFY(!espera->isVisible());

        acharPorNome(window->contentItem(), u"usuario"_s)->property("editor").value<QQuickItem *>()->forceActiveFocus();
        digitar(window, u"operador"_s);
        acharPorNome(window->contentItem(), u"senha"_s)->property("editor").value<QQuickItem *>()->forceActiveFocus();
        digitar(window, u"operador"_s);
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(escritas(m_sandbox->server, "POST", "/verificaLogin").size(), size_t(1));
        QTRY_VERIFY(espera->isVisible());
        fotografar(window, u"login-entrando"_s);
        clicar(window, botao);
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(espera->isVisible());

        hold->release();
        QVERIFY(mostra(window, u"Usuário/senha incorreta ou o usuário não possui acesso"_s));
        QTRY_VERIFY(!espera->isVisible());
        QCOMPARE(escritas(m_sandbox->server, "POST", "/verificaLogin").size(), size_t(1));
    }
};

DROMIK_TEST_MAIN(TestLoginEndToEnd)
#include "tst_login_e2e.moc"
