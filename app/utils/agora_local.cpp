/*
 * Turns a single reading of the system clock into a local date-time with microseconds.
 */
#include "agora_local.h"

#include <QDateTime>

#include <chrono>

namespace dromik {

IsoDateTime agoraLocal()
{
    using namespace std::chrono;
    const qint64 micros = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    const IsoDateTime ms = IsoDateTime::fromQDateTime(QDateTime::fromMSecsSinceEpoch(micros / 1000));
    // QDateTime stops at milliseconds, so the rest is added back: 1234567 microseconds give 1234
    // ms and 567.
    return IsoDateTime(ms.date(), ms.microsecondOfDay() + micros % 1000, false);
}

} // namespace dromik
