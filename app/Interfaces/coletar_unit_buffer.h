#pragma once

// The body of the automatic buffer-in receiving's collection of one unit at a buffer position. Sent only.

#include "record/record_decl.h"

#include <QString>

namespace dromik {

struct ColetarUnitBuffer {
    QString posicao; // the chosen position's nomeposicao
    QString codigobarra; // as read
    QString usuario; // the user's login
    bool force = false; // the receiving screen always sends false

    DROMIK_RECORD_WRITE(ColetarUnitBuffer)
    DROMIK_RECORD_TEXT(ColetarUnitBuffer)
    DROMIK_RECORD_EQUALITY(ColetarUnitBuffer)
};

} // namespace dromik
