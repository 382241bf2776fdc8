#pragma once

// The summary of a schedule's last gate events: the gates of its gate-in and gate-out and the last
// direction. Only read; the back end sends its keys in lower or in upper case.

#include "record/record_decl.h"

#include <QString>

#include <optional>

namespace dromik {

// Compared by nothing: two summaries are only ever looked at, never matched.
struct EventosGateResumo {
    qint64 idgeorreferenciamentogatein = 0; // 0 when none
    qint64 idgeorreferenciamentogateout = 0;
    std::optional<QString> ultimadirecao; // the break-bulk loading screen looks for "IN"

    DROMIK_RECORD_READ(EventosGateResumo)
};

} // namespace dromik
