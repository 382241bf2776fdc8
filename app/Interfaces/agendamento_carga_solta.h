#pragma once

// The body that registers the gate-in of a scheduled vehicle for break-bulk loading. Sent only.

#include "record/record_decl.h"

#include <QString>

namespace dromik {

struct AgendamentoCargaSolta {
    qint64 idagendamentoveiculo = 0; // the vehicle schedule
    qint64 idgeorreferenciamentogatein = 0; // the geo-referenced gate of the gate-in
    QString remessa; // the shipment of the cargo line

    DROMIK_RECORD_WRITE(AgendamentoCargaSolta)
    DROMIK_RECORD_TEXT(AgendamentoCargaSolta)
    DROMIK_RECORD_EQUALITY(AgendamentoCargaSolta)
};

} // namespace dromik
