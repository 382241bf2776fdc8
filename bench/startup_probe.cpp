#include "startup_probe.h"

#include "Main.h"
#include "frame_stamp.h"
#include "quiet_log.h"
#include "support/e2e_support.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace dromik::bench {

namespace {

constexpr int frameLimitMs = 30000;
// Long enough for the menu's entrance, its first requests and deferred deletions to finish.
constexpr int settleMs = 1000;
// The login screen's own window size, which the empty window takes too.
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

int emptyWindow(qint64 startNs)
{
    QQuickStyle::setStyle(u"Material"_s);
    QQmlApplicationEngine engine;
    engine.loadData(QByteArrayLiteral("import QtQuick\nimport QtQuick.Controls\nimport QtQuick.Controls.Material\n")
                    + "ApplicationWindow { visible: true; width: " + QByteArray::number(loginWidth)
                    + "; height: " + QByteArray::number(loginHeight) + " }\n");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return fail("the empty window did not load");
    FrameStamp first(window, [] { return true; });
    ProbeResult result;
    result.frameNs = first.wait(frameLimitMs) - startNs;
    if (result.frameNs < 0)
        return fail("the empty window drew no frame");
    QTest::qWait(settleMs);
    result.rssKb = residentKb();
    if (result.rssKb <= 0)
        return fail("no resident memory figure in /proc/self/status");
    return report(result);
}

int program(int port, qint64 startNs)
{
    // As the program starts: its names, the configuration, theme and UI port, the icon font, the root view.
    QGuiApplication::setApplicationName(u"Dromik"_s);
    QGuiApplication::setOrganizationName(u"Tarvelin"_s);
    testing::QmlEnvironment environment(testing::envEm(u"http://127.0.0.1:%1"_s.arg(port)));
    carregarFonteDeIcones();
    testing::JanelaDoPrograma programa;
    QQuickWindow *window = programa.window;
    QObject *navigator = window ? window->findChild<QObject *>(u"navigator"_s) : nullptr;
    if (!navigator)
        return fail("the root view did not load");
    const auto showing = [navigator](const QString &page) {
        const auto *item = navigator->property("currentItem").value<QQuickItem *>();
        return item && item->objectName() == page;
    };

    FrameStamp login(window, [&] { return showing(u"LoginScreen"_s); });
    ProbeResult result;
    result.frameNs = login.wait(frameLimitMs) - startNs;
    if (result.frameNs < 0)
        return fail("the login screen drew no frame");

    if (!testing::entrar(window, u"operador"_s, u"operador"_s) || !testing::esperarPagina(window, u"Menu"_s))
        return fail("the login did not reach the menu");
    QTest::qWait(settleMs);
    result.rssKb = residentKb();
    if (result.rssKb <= 0)
        return fail("no resident memory figure in /proc/self/status");

    // A clerk's terminal rather than the login's narrow window, so that the card is in view.
    window->resize(800, 700);
    QTest::qWait(settleMs);
    QQuickItem *card = testing::acharPorNome(window->contentItem(), u"tela-recebimento"_s);
    if (!card)
        return fail("the menu has no receiving card");
    FrameStamp screen(window, [&] { return showing(u"Recebimento"_s); });
    const qint64 tap = monotonicNs();
    testing::clicar(window, card);
    result.screenNs = screen.wait(frameLimitMs) - tap;
    if (result.screenNs < 0)
        return fail("the receiving screen drew no frame");
    return report(result);
}

} // namespace

QByteArray ProbeResult::text() const
{
    return "frame=" + QByteArray::number(frameNs) + " rss=" + QByteArray::number(rssKb)
        + " screen=" + QByteArray::number(screenNs);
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
                                      : nullptr;
        if (!slot)
            return std::nullopt;
        *slot = value;
        ++found;
    }
    if (found != 3)
        return std::nullopt;
    return result;
}

int runProbe(int argc, char *argv[])
{
    if (argc != 4)
        return fail("usage: bench_startup --empty-window|--program <sandbox port> <start stamp>");
    const std::string_view mode = argv[1];
    const int port = std::atoi(argv[2]);
    const qint64 startNs = std::atoll(argv[3]);
    QGuiApplication application(argc, argv);
    quietLogging();
    return mode == probeEmptyWindow ? emptyWindow(startNs) : program(port, startNs);
}

} // namespace dromik::bench
