#pragma once

// A person responsible for a stoppage, offered by the stoppage screen. Every field may be absent; it has no
// text form of its own.

#include "record/record_decl.h"

#include <QString>

#include <optional>

namespace dromik {

struct Responsavel {
    std::optional<qint64> id;
    std::optional<QString> responsavel; // the name, the label of the choice
    std::optional<QString> useradd;
    std::optional<QString> dtadd; // the server's text, not parsed

    DROMIK_RECORD_IO(Responsavel)
    DROMIK_RECORD_EQUALITY(Responsavel)
};

} // namespace dromik
