#pragma once

// The body that loads a quantity of break-bulk cargo from a bay onto a truck. Sent only.

#include "record/record_decl.h"

#include <QString>

namespace dromik {

struct DromikEmbarqueCargaSolta {
    qint64 idbloco = 0;
    qint64 idsubbloco = 0;
    qint64 idcarga = 0; // the loading operation's cargo line
    qint64 idagendamentoveiculo = 0; // the chosen truck's schedule
    qint64 quantidade = 0;
    QString placa;
    QString usuario; // the user's name
    qint64 idgeorreferenciamentogateout = 0;
    qint64 idviagem = 0; // the loading operation's id

    DROMIK_RECORD_WRITE(DromikEmbarqueCargaSolta)
    DROMIK_RECORD_TEXT(DromikEmbarqueCargaSolta)
    DROMIK_RECORD_EQUALITY(DromikEmbarqueCargaSolta)
};

} // namespace dromik
