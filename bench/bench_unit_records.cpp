// Reads a JSON array of 10,000 units into records and writes them back, and prints the time per run of
// each. Budget: reading the 10,000 under 50 ms on one core (optimised build: ./build.sh bench), held to
// the fastest run: the work is the same every run, and a busy machine only adds to the others. Writing is
// shown alongside.
#include "Interfaces/record/json.h"
#include "Interfaces/record/record.h"
#include "Interfaces/unit.h"

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace dromik;

namespace {

std::string makeUnitsJson(int count)
{
    Json array = Json::array();
    for (int i = 0; i < count; ++i) {
        Unit unit;
        unit.id = 100000 + i;
        unit.codigobarra = QStringLiteral("78910001%1").arg(i, 5, 10, QLatin1Char('0'));
        unit.status = i % 3 == 0 ? QStringLiteral("EMBARCADA") : QStringLiteral("ARMAZENADA");
        unit.idproduto = 12 + i % 7;
        unit.idnfxml = 3300 + i / 50;
        unit.idblocodescarga = 5;
        unit.dtdescarga = QStringLiteral("2024-03-05T07:08:09");
        unit.idnfitens = 88;
        unit.dtadd = QStringLiteral("2024-03-01T10:00:00");
        unit.useradd = QStringLiteral("joão.silva");
        unit.ativo = 1;
        unit.idlote = 41 + i % 13;
        unit.iditemembarque = 700;
        unit.dtembarque = QStringLiteral("2024-03-06T11:12:13.5");
        unit.leu = i % 2 == 0 ? QStringLiteral("maria") : QString();
        array.push_back(unit.toMap());
    }
    return wire::dump(array);
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    constexpr int count = 10000;
    const std::string input = makeUnitsJson(count);

    std::vector<double> reads;
    std::vector<double> writes;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const QList<Unit> units = record::listFromJsonText<Unit>(input);
        reads.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        const std::string output = record::listToJsonText(units);
        writes.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (output != input) {
            std::fprintf(stderr, "round trip changed the text\n");
            return 1;
        }
    }
    std::sort(reads.begin(), reads.end());
    std::sort(writes.begin(), writes.end());
    const double bestRead = reads.front();
    std::printf("bench_unit_records: reading %d units (%zu bytes of JSON): best %.2f ms (budget 50 ms), median "
                "%.2f ms, worst %.2f ms; writing them back: median %.2f ms; %d runs\n",
                count, input.size(), bestRead, reads[reads.size() / 2], reads.back(), writes[writes.size() / 2], runs);
    return bestRead < 50.0 ? 0 : 1;
}
