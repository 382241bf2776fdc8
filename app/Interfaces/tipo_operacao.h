#pragma once

#include "record/record_decl.h"

#include <QString>

#include <optional>

namespace dromik {

// An operation type, offered by the unit damage screen. It has no text form of its own. Read from an
// empty map every field holds no value, which is not the screen's "no type chosen" (id 0, empty texts).
struct TipoOperacao {
    std::optional<qint64> id;
    std::optional<QString> descricao;
    std::optional<QString> useradd;
    std::optional<QString> dtadd; // the back end's text, not parsed

    DROMIK_RECORD_IO(TipoOperacao)
    DROMIK_RECORD_EQUALITY(TipoOperacao)
};

} // namespace dromik
