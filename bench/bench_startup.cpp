// Start-up and screen benchmarks, each side in a fresh process of this same program so that neither
// inherits the other's warm caches; the sides alternate and the medians of a few runs count.
//  - first frame: from the process's spawn to the login screen's first frame, against an empty Qt Quick
//    Material window of the same size. Budget: 1.2 times the empty window.
//  - idle memory: resident memory once the menu shows after a login and events settle, against the empty
//    window's once it has settled. Budget: within 30 MB of it.
//  - screen opening: from a tap on the receiving card of the menu to the receiving screen's first frame.
//    Budget: 100 ms.
// The clerk logs in against the sandbox back end, which this process serves to its children.
//   bench_startup [runs]   (default 5; needs a display, or QT_QPA_PLATFORM=offscreen)
#include "fake_backend.h"
#include "frame_stamp.h"
#include "quiet_log.h"
#include "sandbox.h"
#include "sandbox_seed.h"
#include "startup_probe.h"

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

using namespace dromik;

namespace {

constexpr double budgetRatio = 1.2;
constexpr double budgetMemoryMb = 30.0;
constexpr double budgetScreenMs = 100.0;
constexpr int childTimeoutMs = 60000;

struct Runs {
    std::vector<double> frameMs;
    std::vector<double> rssMb;
    std::vector<double> screenMs;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One child: its figures added to `runs`, or false with what it printed on the error stream.
bool runChild(const char *mode, int port, Runs &runs)
{
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QString::fromLatin1(mode), QString::number(port), QString::number(bench::monotonicNs())});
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
        std::fprintf(stderr, "bench_startup: the %s run failed (%s):\n%s\n", mode, why.constData(),
                     child.readAllStandardError().constData());
        return false;
    }
    runs.frameMs.push_back(double(result->frameNs) / 1e6);
    runs.rssMb.push_back(double(result->rssKb) / 1024.0);
    if (result->screenNs > 0)
        runs.screenMs.push_back(double(result->screenNs) / 1e6);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && bench::isProbeMode(argv[1]))
        return bench::runProbe(argc, argv);

    QCoreApplication application(argc, argv);
    bench::quietLogging();
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    sandbox::Sandbox sandbox(sandbox::loadSeed(DROMIK_SANDBOX_SEED));
    fake::FakeBackend server;
    server.setHandler([&sandbox](const fake::RecordedRequest &request) { return sandbox.answer(request); });

    // The sides take turns at going first, so that neither always runs after the other.
    struct Side {
        const char *mode = nullptr;
        Runs runs;
    };
    Side sides[] = {{bench::probeEmptyWindow, {}}, {bench::probeProgram, {}}};
    for (int i = 0; i < 2 * count; ++i) {
        Side &side = sides[(i + i / 2) % 2];
        if (!runChild(side.mode, server.port(), side.runs))
            return 1;
    }
    const Runs &empty = sides[0].runs;
    const Runs &program = sides[1].runs;

    const double frameEmpty = median(empty.frameMs);
    const double frameProgram = median(program.frameMs);
    const double ratio = frameProgram / frameEmpty;
    const double memoryEmpty = median(empty.rssMb);
    const double memoryProgram = median(program.rssMb);
    const double extraMemory = memoryProgram - memoryEmpty;
    const double screen = median(program.screenMs);
    const double screenWorst = *std::max_element(program.screenMs.begin(), program.screenMs.end());

    std::printf("bench_startup: login screen's first frame %.1f ms after start, empty Material window %.1f ms: "
                "ratio %.2f (budget %.2f), medians of %d runs\n",
                frameProgram, frameEmpty, ratio, budgetRatio, count);
    std::printf("bench_startup: idle memory after login %.1f MB, empty Material window %.1f MB: %+.1f MB "
                "(budget +%.0f MB)\n",
                memoryProgram, memoryEmpty, extraMemory, budgetMemoryMb);
    std::printf("bench_startup: menu card tap to the receiving screen's first frame: median %.1f ms, worst %.1f ms "
                "(budget %.0f ms)\n",
                screen, screenWorst, budgetScreenMs);
    return ratio <= budgetRatio && extraMemory <= budgetMemoryMb && screen <= budgetScreenMs ? 0 : 1;
}
