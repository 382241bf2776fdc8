// Start-up and screen benchmarks, each side in a fresh process of this same program so that neither
// inherits the other's warm caches.
//  - first frame: from the process's spawn to the login screen's first frame, against the least a login screen
//    of this toolkit draws: a Qt Quick Material window of the same size with a title, two text fields (one a
//    password) and a button. Budget: 1.2 times the reference's. The two start in pairs, one right after the
//    other (which goes first alternates), so that both sides of a pair meet the same load of the machine; the
//    figure is the median of the pairs' ratios, at least 15 pairs, printed with their spread.
//  - idle memory: resident memory once the menu shows after a login and events settle, against the reference's
//    once it has settled. Budget: within 30 MB of it.
//  - screen opening, for every route the menu offers, each opened first in a fresh process as a clerk opens
//    a screen after logging in: from the tap on its menu card to the frame that first shows its page
//    (budget 100 ms), and to the first frame in which it is readable: the page in place after its slide-in at
//    full opacity, its loaders done and its content laid out. The slide-in is the style's look and lasts its
//    fixed time whatever the page costs, so readable has the first frame's budget plus that time.
// The clerk logs in against the sandbox back end, which this process serves to its children.
//   bench_startup [runs] [--start-only | route code...]   (default 5 runs of each screen, every route, and
//   at least 15 start-up pairs; --start-only opens no screen; needs a display, or QT_QPA_PLATFORM=offscreen)
#include "fake_backend.h"
#include "frame_stamp.h"
#include "quiet_log.h"
#include "routes/rota.h"
#include "sandbox.h"
#include "sandbox_seed.h"
#include "startup_probe.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

using namespace dromik;

namespace {

constexpr double budgetRatio = 1.2;
// Single start-ups vary by a tenth and more on a busy machine: fewer pairs than this make a median that a
// budget 20 % above the reference cannot tell from noise.
constexpr int minimumPairs = 15;
constexpr double budgetMemoryMb = 30.0;
constexpr double budgetScreenMs = 100.0;
// The Material style's push transition (slide and fade in), QtQuick/Controls/Material/StackView.qml.
constexpr double slideInMs = 200.0;
constexpr double budgetReadableMs = budgetScreenMs + slideInMs;
constexpr int childTimeoutMs = 60000;

struct Runs {
    std::vector<double> frameMs;
    std::vector<double> rssMb;
    std::vector<double> screenMs;
    std::vector<double> readableMs;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The value below which a share `q` of the values lie, read between the two nearest.
double quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const double position = q * double(values.size() - 1);
    const size_t below = size_t(position);
    const size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (position - double(below)) * (values[above] - values[below]);
}

// One child: its figures added to `runs`, or false with what it printed on the error stream.
bool runChild(const char *mode, int port, Runs &runs, const QString &route = {})
{
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    QStringList arguments{QString::fromLatin1(mode), QString::number(port), QString::number(bench::monotonicNs())};
    if (!route.isEmpty())
        arguments << route;
    child.setArguments(arguments);
    child.start();
    const bool finished = child.waitForFinished(childTimeoutMs);
    if (!finished)
        child.kill();
    const std::optional<bench::ProbeResult> result
        = finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
        ? bench::ProbeResult::parse(child.readAllStandardOutput())
        : std::nullopt;
    if (!result) {
        const QByteArray why
            = finished ? "exit code " + QByteArray::number(child.exitCode()) : child.errorString().toUtf8();
        std::fprintf(stderr, "bench_startup: the %s %s run failed (%s):\n%s\n", mode, qPrintable(route),
                     why.constData(), child.readAllStandardError().constData());
        return false;
    }
    if (route.isEmpty()) {
        runs.frameMs.push_back(double(result->frameNs) / 1e6);
        runs.rssMb.push_back(double(result->rssKb) / 1024.0);
    } else {
        runs.screenMs.push_back(double(result->screenNs) / 1e6);
        runs.readableMs.push_back(double(result->readableNs) / 1e6);
    }
    return true;
}

// Prints the line of a screen's figure; true when its median keeps to the budget.
bool screenFigure(const QString &route, const char *what, const std::vector<double> &ms, double budget)
{
    const double worst = *std::max_element(ms.begin(), ms.end());
    std::printf("bench_startup: %s: menu card tap to %s: median %.1f ms, worst %.1f ms (budget %.0f ms)\n",
                qPrintable(route), what, median(ms), worst, budget);
    return median(ms) <= budget;
}

// The routes of the menu's cards (the menu's own route is the menu), or those asked for.
QStringList routesToOpen(const QStringList &asked)
{
    if (!asked.isEmpty())
        return asked;
    QStringList codes;
    for (const Rota &rota : recursos()) {
        if (rota.code != u"tela-menu")
            codes << rota.code;
    }
    return codes;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && bench::isProbeMode(argv[1]))
        return bench::runProbe(argc, argv);

    QCoreApplication application(argc, argv);
    bench::quietLogging();
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const bool startOnly = argc > 2 && std::string_view(argv[2]) == "--start-only";
    QStringList asked;
    for (int i = 2; i < argc; ++i)
        asked << QString::fromUtf8(argv[i]);
    const QStringList routes = startOnly ? QStringList() : routesToOpen(asked);

    sandbox::Sandbox sandbox(sandbox::loadSeed(DROMIK_SANDBOX_SEED));
    fake::FakeBackend server;
    server.setHandler([&sandbox](const fake::RecordedRequest &request) { return sandbox.answer(request); });

    // Pairs of starts, one of each side back to back, the side that goes first taking turns: a busy spell of
    // the machine weighs on both sides of a pair, and each pair's ratio is its own measure.
    const int pairs = std::max(count, minimumPairs);
    Runs referencia;
    Runs program;
    std::vector<double> ratios;
    std::vector<double> extras;
    for (int pair = 0; pair < pairs; ++pair) {
        const bool referenciaFirst = pair % 2 == 0;
        if (!runChild(referenciaFirst ? bench::probeReferencia : bench::probeProgram, server.port(),
                      referenciaFirst ? referencia : program)
            || !runChild(referenciaFirst ? bench::probeProgram : bench::probeReferencia, server.port(),
                         referenciaFirst ? program : referencia))
            return 1;
        ratios.push_back(program.frameMs.back() / referencia.frameMs.back());
        extras.push_back(program.rssMb.back() - referencia.rssMb.back());
    }

    const double ratio = median(ratios);
    const double extraMemory = median(extras);
    std::printf("bench_startup: login screen's first frame %.1f ms after start, reference login form %.1f ms "
                "(medians): ratio %.2f (budget %.2f), median of %d paired ratios, quartiles %.2f to %.2f, "
                "range %.2f to %.2f\n",
                median(program.frameMs), median(referencia.frameMs), ratio, budgetRatio, pairs, quantile(ratios, 0.25),
                quantile(ratios, 0.75), *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()));
    std::printf("bench_startup: idle memory after login %.1f MB, reference login form %.1f MB (medians): %+.1f MB "
                "(budget +%.0f MB), median of %d paired differences\n",
                median(program.rssMb), median(referencia.rssMb), extraMemory, budgetMemoryMb, pairs);
    std::fflush(stdout);

    // Run by run rather than screen by screen, so that a busy spell of the machine spreads over the screens.
    std::vector<Runs> screens(routes.size());
    for (int run = 0; run < count; ++run) {
        for (qsizetype i = 0; i < routes.size(); ++i) {
            if (!runChild(bench::probeScreen, server.port(), screens[i], routes[i]))
                return 1;
        }
    }
    bool screensHold = true;
    for (qsizetype i = 0; i < routes.size(); ++i) {
        screensHold &= screenFigure(routes[i], "the screen's first frame", screens[i].screenMs, budgetScreenMs);
        screensHold &= screenFigure(routes[i], "the screen readable", screens[i].readableMs, budgetReadableMs);
    }
    return ratio <= budgetRatio && extraMemory <= budgetMemoryMb && screensHold ? 0 : 1;
}
