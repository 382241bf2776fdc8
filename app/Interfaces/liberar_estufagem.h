#pragma once

// The body of the partner withdrawal and of the transfer of units into a stuffing lot: the units read, the
// stuffing place and the destination lot. Only sent.

#include "record/record_decl.h"

#include <QList>
#include <QString>

namespace dromik {

struct LiberarEstufagem {
    qint64 idlocalestufagem = 0; // the stuffing place
    qint64 idLote = 0; // the destination lot; 0 for a withdrawal
    QList<QString> codigosbarraunits; // in reading order
    QString usuario;

    DROMIK_RECORD_WRITE(LiberarEstufagem)
    DROMIK_RECORD_TEXT(LiberarEstufagem)
    DROMIK_RECORD_EQUALITY(LiberarEstufagem)
};

} // namespace dromik
