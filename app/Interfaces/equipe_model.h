#pragma once

// A crew or team, offered by the berthing and positioning forms of the rail tally and by the labour request.
// Both fields may be absent; it has no text form of its own.

#include "record/record_decl.h"

#include <QString>

#include <optional>

namespace dromik {

// Two crews are the same choice when their ids are equal, whatever their names.
struct EquipeModel {
    std::optional<qint64> id;
    std::optional<QString> nome; // the label of the choice

    DROMIK_RECORD_IO(EquipeModel)
    DROMIK_RECORD_EQUALITY(EquipeModel)
};

} // namespace dromik
