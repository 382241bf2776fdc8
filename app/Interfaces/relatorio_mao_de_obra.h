#pragma once

// One line of the labour reports: who worked where, from when to when, and for how long.

#include "record/record_decl.h"
#include "utils/iso_date_time.h"

#include <QString>

#include <optional>

namespace dromik {

// A line without an integer "id" does not read. Dates as in ColaboradorMaoDeObra: the year 1 when missing,
// absent when they do not parse. No text form and no value equality.
struct RelatorioMaoDeObraInterface {
    qint64 id = 0;
    QString nome;
    QString uaorigem;
    QString nomemaodeobra;
    QString re;
    QString uamaodeobra;
    QString cargo;
    std::optional<IsoDateTime> dtinicio = IsoDateTime();
    std::optional<IsoDateTime> dtfim = IsoDateTime();
    QString tempoutilizado; // as the server words it
    QString equipe;

    DROMIK_RECORD_IO(RelatorioMaoDeObraInterface)
};

} // namespace dromik
