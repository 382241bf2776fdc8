#pragma once

// One labour assignment: a worker that one organisational unit requested from another, as the labour
// screens list, search and request them.

#include "record/record_decl.h"
#include "utils/iso_date_time.h"

#include <QString>

#include <optional>

namespace dromik {

// Keys are read and written in the server's mixed case. A missing or null date reads as midnight of
// 1 January of the year 1 (local time); a date text that does not parse reads as absent.
struct ColaboradorMaoDeObra {
    qint64 id = 0;
    std::optional<qint64> idUsuario;
    std::optional<qint64> idMaoDeObra;
    std::optional<qint64> idUAOrigem;
    std::optional<qint64> idUAMaoDeObra;
    std::optional<qint64> userAdd;
    std::optional<qint64> ativo;
    QString re;
    QString nome;
    QString cargo;
    QString uanome;
    std::optional<qint64> ua;
    std::optional<IsoDateTime> dtinicio = IsoDateTime();
    std::optional<IsoDateTime> dtfim = IsoDateTime();
    QString equipe;

    DROMIK_RECORD(ColaboradorMaoDeObra)
};

} // namespace dromik
