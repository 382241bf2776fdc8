// From the scanner's last key (Enter) to the confirm callback being called: the client's own time on the
// scan path, with a UI port that does nothing. Budget: under 1 ms for 99 reads in 100.
#include "components/leitura/unit_input_controller.h"
#include "quiet_log.h"
#include "silent_ui.h"
#include "utils/medidor_leitura_unit.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace dromik;
using dromik::bench::SilentUi;

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    bench::quietLogging();
    SilentUi ui;
    UnitInputController controller(false, &ui);
    MedidorLeituraUnit medidor;
    QObject::connect(&controller, &UnitInputController::textChanged, &controller,
                     [&medidor](const QString &text) { medidor.registrarTexto(text); });

    QElapsedTimer timer;
    qint64 confirmedAt = 0;
    // The stamp is taken before foiDigitada runs, so the cost of that check stays out of the
    // figure.
    controller.setAoConfirmar([&](QString code) -> QCoro::Task<> {
        confirmedAt = timer.nsecsElapsed();
        (void)medidor.foiDigitada(code, MedidorLeituraUnit::limitePadraoMs);
        co_return;
    });

    constexpr int runs = 2000;
    std::vector<double> micros;
    micros.reserve(runs);
    const QString code = QStringLiteral("A11B0101%1");
    for (int i = 0; i < runs; ++i) {
        // Two digits padded with zero: run 7 gives A11B010107, and run 107 gives it again.
        const QString text = code.arg(i % 100, 2, 10, QLatin1Char('0'));
        for (qsizetype n = 1; n <= text.size(); ++n) // the scanner's keystrokes
            controller.editar(text.left(n));
        // Started after the last keystroke, so the typing above is not part of the measured time.
        timer.start();
        // The elapsed time is never negative, so -1 still here after the event pass means no call;
        // without it the previous run's stamp would pass for this one.
        confirmedAt = -1;
        controller.terminarEdicao(); // Enter
        // Lets a confirmation that was queued on the event loop arrive before the check below.
        QCoreApplication::processEvents();
        if (confirmedAt < 0) {
            std::fprintf(stderr, "the confirm callback was not called\n");
            return 1;
        }
        micros.push_back(double(confirmedAt) / 1000.0);
    }
    std::sort(micros.begin(), micros.end());
    // Multiplied before dividing: 2000 * 99 / 100 is index 1980, which leaves 19 slower reads
    // above it.
    const double p99 = micros[micros.size() * 99 / 100];
    std::printf("bench_unit_input: Enter to confirm callback, %d reads: median %.1f us, 99th percentile %.1f us "
                "(budget 1000 us), worst %.1f us\n",
                runs, micros[micros.size() / 2], p99, micros.back());
    return p99 < 1000.0 ? 0 : 1;
}
