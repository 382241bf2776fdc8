#pragma once

// The discharge of a train trip, with its start and end, and the request that starts or ends one. Dates stay
// the server's ISO-8601 text. No text forms and no value equality.

#include "record/record_decl.h"

#include <QString>

#include <optional>

namespace dromik {

struct DescargaModel {
    std::optional<qint64> id;
    qint64 idviagem = 0;
    std::optional<QString> dtinicio;
    std::optional<QString> dtfim; // absent while the discharge goes on
    QString usuario;

    DROMIK_RECORD_IO(DescargaModel)
};

// Written with the user before the end: "idviagem", "dtinicio", "usuario", "dtfim", "idequipamento".
struct DescargaModelPost {
    qint64 idviagem = 0;
    std::optional<QString> dtinicio;
    std::optional<QString> dtfim;
    QString usuario;
    std::optional<qint64> idequipamento; // the gantry that worked the discharge, when one is named

    DROMIK_RECORD_IO(DescargaModelPost)
};

} // namespace dromik
