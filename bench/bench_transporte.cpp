// The HTTP client under load: 2,000 writes and 2,000 reads in a row, 8 on their way at any moment, against a
// loopback server that closes the connection after every reply, with every core kept busy by a spinning
// thread. Prints the pace (calls per second), the false failures (calls the server answered whole that the
// client reported failed), the writes received twice and the writes reported stored that never arrived.
// Budget: no false failure, no double, none lost; the pace is shown for comparison between runs.
#include "quiet_log.h"
#include "support/carga_http.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

using namespace dromik;
using namespace dromik::testing;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    bench::quietLogging();
    const int cada = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    constexpr int deUmaVez = 8;

    const ResultadoDaCarga ocioso = cargaDeEscritasELeituras(cada, cada, deUmaVez, false);
    const ResultadoDaCarga ocupado = cargaDeEscritasELeituras(cada, cada, deUmaVez, true);
    for (const auto &[nome, r] : {std::pair{"idle machine", ocioso}, std::pair{"busy machine", ocupado}}) {
        std::printf("bench_transporte: %s: %d calls (%d writes, %d reads, %d at a time, a connection each) in %.2f s: "
                    "%.0f calls/s; false failures %d, doubles %d, lost %d\n",
                    nome, r.chamadas, cada, cada, deUmaVez, r.segundos, r.chamadasPorSegundo(), r.falhas, r.duplicadas,
                    r.perdidas);
        for (const QString &exemplo : r.exemplos)
            std::printf("  %s\n", qPrintable(exemplo));
    }
    const bool bom = [&] {
        for (const ResultadoDaCarga *r : {&ocioso, &ocupado}) {
            if (r->falhas != 0 || r->duplicadas != 0 || r->perdidas != 0)
                return false;
        }
        return true;
    }();
    return bom ? 0 : 1;
}
