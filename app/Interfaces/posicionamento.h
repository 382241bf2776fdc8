#pragma once

// The moment at which the wagons of a train trip were positioned, in the single-berth rail tally.

#include "record/record_decl.h"

#include <QString>

#include <optional>

namespace dromik {

// The trip and the moment are required; the moment stays the server's ISO-8601 text. No text form and no
// value equality.
struct PosicionamentoModel {
    qint64 idviagem = 0;
    QString dtposicionamento;
    std::optional<QString> usuario;

    DROMIK_RECORD_IO(PosicionamentoModel)
};

} // namespace dromik
