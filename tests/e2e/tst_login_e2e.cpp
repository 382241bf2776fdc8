// The program's root view against the sandbox back end on a loopback port: a clerk types user and
// password, presses Enter, and the menu page is shown.
#include "sandbox.h"
#include "sandbox_seed.h"
#include "support/qml_environment.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace dromik;
using namespace Qt::StringLiterals;

namespace {

QQuickItem *findByName(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name && root->isVisible())
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findByName(child, name))
            return found;
    }
    return nullptr;
}

void type(QWindow *window, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

QByteArray envFor(int port)
{
    QByteArray env;
    const char *keys[][2] = {{"QV_LOGIN", "login"},
                             {"QV_WMS_CADASTROREAD", "cadastroread"},
                             {"QV_WMS_CADASTROCRUD", "cadastrocrud"},
                             {"QV_WMS_EMBARQUEREAD", "embarqueread"},
                             {"QV_WMS_EMBARQUECRUD", "embarquecrud"},
                             {"QV_WMS_RECEBIMENTOREAD", "recebimentoread"},
                             {"QV_WMS_RECEBIMENTOCRUD", "recebimentocrud"},
                             {"QV_WMS_ARMAZEMREAD", "armazemread"},
                             {"QV_APIPLANEJADOR", "planejador"},
                             {"QV_APIAGENDAMENTO", "agendamento"},
                             {"QV_APIRELATORIOS", "relatorios"}};
    for (const auto &[key, prefix] : keys)
        env += QByteArray(key) + "=http://127.0.0.1:" + QByteArray::number(port) + "/" + prefix + "\n";
    env += "QV_VERSAO=2.20\nQV_SYSTEM_ID=12\nQV_LOGIN_WITH_LDAP=true\nQV_LEITURA_OFFLINE=true\n";
    return env;
}

} // namespace

class TestLoginEndToEnd : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<fake::FakeBackend> m_server;
    std::unique_ptr<sandbox::Sandbox> m_sandbox;
    std::unique_ptr<testing::QmlEnvironment> m_env;

private Q_SLOTS:
    void initTestCase()
    {
        m_server = std::make_unique<fake::FakeBackend>();
        m_sandbox = std::make_unique<sandbox::Sandbox>(sandbox::loadSeed(DROMIK_SANDBOX_SEED));
        m_server->setHandler([this](const fake::RecordedRequest &request) { return m_sandbox->answer(request); });
        m_env = std::make_unique<testing::QmlEnvironment>(envFor(m_server->port()));
    }

    void typedLoginReachesTheMenu()
    {
        QQmlApplicationEngine engine;
        engine.addImportPath(u"qrc:/"_s);
        engine.load(QUrl(u"qrc:/Dromik/MyApp.qml"_s));
        QVERIFY(!engine.rootObjects().isEmpty());
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->size(), QSize(480, 800)); // the login's window size

        QQuickItem *usuario = nullptr;
        QTRY_VERIFY((usuario = findByName(window->contentItem(), u"usuario"_s)));
        auto *editor = usuario->property("editor").value<QQuickItem *>();
        editor->forceActiveFocus();
        type(window, u"operador"_s);
        auto *senha = findByName(window->contentItem(), u"senha"_s)->property("editor").value<QQuickItem *>();
        senha->forceActiveFocus();
        type(window, u"operador"_s);
        QTest::keyClick(window, Qt::Key_Return);

        QTRY_VERIFY_WITH_TIMEOUT(findByName(window->contentItem(), u"Menu"_s), 5000);
        QTRY_VERIFY(!findByName(window->contentItem(), u"LoginScreen"_s)); // the menu replaced it
    }
};

QTEST_MAIN(TestLoginEndToEnd)
#include "tst_login_e2e.moc"
