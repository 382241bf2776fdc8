#pragma once

// The body of a container stuffing: which container of which booking, how the empty container was picked
// up, its export seal and the units stuffed into it. Only sent.

#include "record/record_decl.h"

#include <QList>
#include <QString>

namespace dromik {

// Equal when all but the shipment and the tare are (the stuffing screen always sends those as 0).
struct EfetuarEstufagem {
    qint64 idBooking = 0;
    qint64 idContainer = 0;
    qint64 idRemessa = 0;
    qint64 tara = 0;
    qint64 retiradavazio = 0; // a RetiradaVazio code
    QString lacreExportacao; // as typed, blanks included
    QList<QString> unitsCodigoBarra; // in reading order

    DROMIK_RECORD_WRITE(EfetuarEstufagem)
    DROMIK_RECORD_TEXT(EfetuarEstufagem)
    DROMIK_RECORD_EQUALITY(EfetuarEstufagem)
};

} // namespace dromik
