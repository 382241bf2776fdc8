#pragma once

// The bodies of the unit reversals from a sub-bay and from a lot (the buffer included). Sent only.

#include "record/record_decl.h"

#include <QList>
#include <QString>

namespace dromik {

// A reversal of units stored in a sub-bay.
struct EstornoUnitario {
    qint64 idblocorecebimento = 0;
    qint64 idsubblocorecebimento = 0;
    QString codigobarraunit; // the reversal screen sends "" and lists the units below
    QList<QString> units; // in the order read
    QString usuario; // the user's name

    DROMIK_RECORD_WRITE(EstornoUnitario)
    DROMIK_RECORD_TEXT(EstornoUnitario)
    DROMIK_RECORD_EQUALITY(EstornoUnitario)
};

// A reversal of one unit stored in a lot.
struct EstornoUnit {
    qint64 idblocorecebimento = 0;
    qint64 idloterecebimento = 0;
    QString codigobarraunit;
    QString observacao; // as typed, may be ""
    QString usuario; // the user's name
    QString nomeposicao; // the buffer position reversed from; "" otherwise

    DROMIK_RECORD_WRITE(EstornoUnit)
    DROMIK_RECORD_TEXT(EstornoUnit)
    DROMIK_RECORD_EQUALITY(EstornoUnit)
};

} // namespace dromik
