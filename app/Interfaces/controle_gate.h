#pragma once

// One gate event of a vehicle (gate-in or gate-out) at a geo-referenced gate, built by the gate-control
// screen. Never read: its values travel in the query of the gate-event request.

#include "record/record_decl.h"

#include <QString>

namespace dromik {

struct ControleGateInterface {
    QString placa;
    qint64 gateInOut = 0; // 0 gate-in, 1 gate-out
    QString dataGateInOut; // ISO-8601 date and time text
    qint64 idgeorreferenciamento = 0; // 0 when no gate was chosen

    DROMIK_RECORD_WRITE(ControleGateInterface)
    DROMIK_RECORD_TEXT(ControleGateInterface)
    DROMIK_RECORD_EQUALITY(ControleGateInterface)
};

} // namespace dromik
