#include "startup_probe.h"

#include "Main.h"
#include "frame_stamp.h"
#include "quiet_log.h"
#include "routes/rota.h"
#include "support/e2e_support.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace dromik::bench {

namespace {

constexpr int frameLimitMs = 30000;
// Long enough for the menu's entrance, its first requests and deferred deletions to finish.
constexpr int settleMs = 1000;
// Before a tap: the resized and scrolled menu drawn, so that its frames are not counted as the screen's.
constexpr int screenSettleMs = 300;
constexpr int loaderLoading = 2; // Loader.Loading
// The login screen's own window size, which the reference form takes too.
constexpr int loginWidth = 480;
constexpr int loginHeight = 800;

// 0 when the kernel does not tell.
[[nodiscard]] qint64 residentKb()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLongLong();
    }
    return 0;
}

int fail(const char *why)
{
    std::fprintf(stderr, "%s\n", why);
    return 1;
}

int report(const ProbeResult &result)
{
    std::printf("%s\n", result.text().constData());
    return 0;
}

// The least any login screen of this toolkit draws: a Material window of the login screen's size with a title,
// a user field, a password field and a button. The program's start-up is measured against it.
int janelaDeReferencia(qint64 startNs)
{
    QQuickStyle::setStyle(u"Material"_s);
    QQmlApplicationEngine engine;
    engine.loadData(QByteArrayLiteral("import QtQuick\nimport QtQuick.Controls\nimport QtQuick.Controls.Material\n")
                    + "ApplicationWindow { visible: true; width: " + QByteArray::number(loginWidth)
                    + "; height: " + QByteArray::number(loginHeight) + "\n"
                    + "    Column { anchors.centerIn: parent; width: 320; spacing: 16\n"
                      "        Label { anchors.horizontalCenter: parent.horizontalCenter; text: \"LOGIN\"; "
                      "font.bold: true; font.pixelSize: 24 }\n"
                      "        TextField { width: parent.width; placeholderText: \"Usuário\" }\n"
                      "        TextField { width: parent.width; placeholderText: \"Senha\"; "
                      "echoMode: TextInput.Password }\n"
                      "        Button { anchors.horizontalCenter: parent.horizontalCenter; text: \"Entrar\" }\n"
                      "    }\n"
                      "}\n");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return fail("the reference login form did not load");
    FrameStamp first(window, [] { return true; });
    ProbeResult result;
    result.frameNs = first.wait(frameLimitMs) - startNs;
    if (result.frameNs < 0)
        return fail("the reference login form drew no frame");
    QTest::qWait(settleMs);
    result.rssKb = residentKb();
    if (result.rssKb <= 0)
        return fail("no resident memory figure in /proc/self/status");
    return report(result);
}

// The program's root view as the program starts it (after its names): the configuration, theme and UI port,
// the icon font; its login screen's first frame stamped.
class Programa
{
public:
    Programa(int port, qint64 startNs)
        : m_environment(testing::envEm(u"http://127.0.0.1:%1"_s.arg(port)))
    {
        carregarFonteDeIcones();
        m_janela = std::make_unique<testing::JanelaDoPrograma>();
        window = m_janela->window;
        navigator = window ? window->findChild<QObject *>(u"navigator"_s) : nullptr;
        if (!navigator)
            return;
        FrameStamp login(window, [this] { return paginaAtual(u"LoginScreen"_s) != nullptr; });
        loginFrameNs = login.wait(frameLimitMs) - startNs;
    }

    // The page shown, when it is the one named `name`.
    [[nodiscard]] QQuickItem *paginaAtual(const QString &name) const
    {
        auto *item = navigator->property("currentItem").value<QQuickItem *>();
        return item && item->objectName() == name ? item : nullptr;
    }

    [[nodiscard]] bool entrarNoMenu() const
    {
        return testing::entrar(window, u"operador"_s, u"operador"_s) && testing::esperarPagina(window, u"Menu"_s);
    }

    QQuickWindow *window = nullptr;
    QObject *navigator = nullptr;
    qint64 loginFrameNs = -1;

private:
    testing::QmlEnvironment m_environment;
    std::unique_ptr<testing::JanelaDoPrograma> m_janela;
};

// A loader of the page still building its content asynchronously.
[[nodiscard]] bool carregando(const QQuickItem *item)
{
    if (item->inherits("QQuickLoader") && item->property("status").toInt() == loaderLoading)
        return true;
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.cbegin(), children.cend(), [](const QQuickItem *child) { return carregando(child); });
}

// A route's page is named as its QML file; empty for an unknown code.
QString pageOf(const QString &code)
{
    const QList<Rota> rotas = recursos();
    const auto rota = std::find_if(rotas.cbegin(), rotas.cend(), [&](const Rota &r) { return r.code == code; });
    return rota == rotas.cend() ? QString() : QFileInfo(rota->tela.path()).baseName();
}

int program(int port, qint64 startNs)
{
    const Programa programa(port, startNs);
    if (!programa.navigator)
        return fail("the root view did not load");
    ProbeResult result;
    result.frameNs = programa.loginFrameNs;
    if (result.frameNs < 0)
        return fail("the login screen drew no frame");
    if (!programa.entrarNoMenu())
        return fail("the login did not reach the menu");
    QTest::qWait(settleMs);
    result.rssKb = residentKb();
    if (result.rssKb <= 0)
        return fail("no resident memory figure in /proc/self/status");
    return report(result);
}

int screen(int port, qint64 startNs, const QString &code)
{
    const QString name = pageOf(code);
    if (name.isEmpty())
        return fail("no route has this code");
    const Programa programa(port, startNs);
    if (!programa.navigator || programa.loginFrameNs < 0)
        return fail("the login screen did not show");
    if (!programa.entrarNoMenu())
        return fail("the login did not reach the menu");
    // A clerk's terminal rather than the login's narrow window.
    QQuickWindow *window = programa.window;
    window->resize(800, 700);
    QTest::qWait(screenSettleMs);
    QQuickItem *card = testing::acharPorNome(window->contentItem(), code);
    if (!card)
        return fail("the menu has no card for the route");
    testing::trazerParaATela(card);
    QTest::qWait(screenSettleMs);

    FrameStamp first(window, [&] { return programa.paginaAtual(name) != nullptr; });
    // Readable: the page is the current one, its slide-in has finished (the navigator is no longer busy, so
    // the page stands in place at full opacity), no loader of it is still building content, and the frame
    // drawn then has laid out what it shows (layouts and text polish before each frame is synchronised).
    FrameStamp readable(window, [&] {
        const QQuickItem *item = programa.paginaAtual(name);
        return item && !programa.navigator->property("busy").toBool() && !carregando(item);
    });
    const qint64 tap = monotonicNs();
    testing::clicar(window, card);
    ProbeResult result;
    result.screenNs = first.wait(frameLimitMs) - tap;
    result.readableNs = readable.wait(frameLimitMs) - tap;
    if (result.screenNs < 0 || result.readableNs < 0)
        return fail("the screen never became readable");
    return report(result);
}

} // namespace

QByteArray ProbeResult::text() const
{
    return "frame=" + QByteArray::number(frameNs) + " rss=" + QByteArray::number(rssKb)
        + " screen=" + QByteArray::number(screenNs) + " readable=" + QByteArray::number(readableNs);
}

std::optional<ProbeResult> ProbeResult::parse(const QByteArray &text)
{
    ProbeResult result;
    int found = 0;
    const QList<QByteArray> fields = text.trimmed().split(' ');
    for (const QByteArray &field : fields) {
        const qsizetype equals = field.indexOf('=');
        bool ok = false;
        const qint64 value = field.mid(equals + 1).toLongLong(&ok);
        if (equals < 0 || !ok)
            return std::nullopt;
        const QByteArray key = field.left(equals);
        qint64 *slot = key == "frame" ? &result.frameNs
            : key == "rss"            ? &result.rssKb
            : key == "screen"         ? &result.screenNs
            : key == "readable"       ? &result.readableNs
                                      : nullptr;
        if (!slot)
            return std::nullopt;
        *slot = value;
        ++found;
    }
    if (found != 4)
        return std::nullopt;
    return result;
}

int runProbe(int argc, char *argv[])
{
    const std::string_view mode = argv[1];
    if (argc != (mode == probeScreen ? 5 : 4))
        return fail("usage: bench_startup --empty-window|--program <sandbox port> <start stamp>\n"
                    "       bench_startup --screen <sandbox port> <start stamp> <route code>");
    const int port = std::atoi(argv[2]);
    const qint64 startNs = std::atoll(argv[3]);
    // The reference form is the plain Qt Quick program; ours is a QApplication, as it ships (its print and file
    // dialogs are widgets).
    if (mode == probeReferencia) {
        QGuiApplication application(argc, argv);
        quietLogging();
        return janelaDeReferencia(startNs);
    }
    QApplication application(argc, argv);
    quietLogging();
    QGuiApplication::setApplicationName(u"Dromik"_s);
    QGuiApplication::setOrganizationName(u"Tarvelin"_s);
    if (mode == probeScreen)
        return screen(port, startNs, QString::fromUtf8(argv[4]));
    return program(port, startNs);
}

} // namespace dromik::bench
