#pragma once

// One vehicle schedule that has gone through gate-in and gate-out, as the ticket screen offers them.

#include "record/record_decl.h"

#include <QString>

namespace dromik {

// Read from the server's mixed-case keys ("idAgendamento", "dtEntradaPortaria", ...), written and shown
// under lower-case ones: reading what it wrote gives id 0 and empty texts. The gate times stay texts.
struct TicketAgendamento {
    qint64 idagendamento = 0;
    QString dtentradaportaria;
    QString dtsaidaportaria;
    QString numviagem;

    DROMIK_RECORD(TicketAgendamento)
};

} // namespace dromik
