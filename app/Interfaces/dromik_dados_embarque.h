#pragma once

// The body that loads read units into one loading item, sent by the sequence and manual loading screens.
// Sent only.

#include "record/record_decl.h"

#include <QList>
#include <QString>

#include <optional>

namespace dromik {

struct DromikDadosEmbarque {
    qint64 iditemembarque = 0;
    QList<QString> codigobarraunits; // in the order read
    qint64 iditv = 0; // the sequence screen sends 0, the manual one its chosen vehicle
    QString usuario; // the user's name
    std::optional<QString> placa; // the chosen truck's plate; the manual screen sends none (null)
    bool embarqueduasetapas = false;

    DROMIK_RECORD_WRITE(DromikDadosEmbarque)
    DROMIK_RECORD_TEXT(DromikDadosEmbarque)
    DROMIK_RECORD_EQUALITY(DromikDadosEmbarque)
};

} // namespace dromik
