#pragma once

// The body of the request that clears the buffer positions of one or more sides of a block section.
// Sent only.

#include "record/record_decl.h"

#include <QList>
#include <QString>

namespace dromik {

struct LimparBuffer {
    qint64 idBloco = 0;
    qint64 sequenciaQuadra = 0;
    QList<QString> lados; // both screens that send it send one side
    QString usuario; // the user's login

    DROMIK_RECORD_WRITE(LimparBuffer)
    DROMIK_RECORD_TEXT(LimparBuffer)
    DROMIK_RECORD_EQUALITY(LimparBuffer)
};

} // namespace dromik
