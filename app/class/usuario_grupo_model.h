#pragma once

// A user's membership of a group, as the group screens list it. Read only; every key may be absent, and
// the default-constructed value (all absent) is the empty one.

#include "Interfaces/record/record_decl.h"

#include <QString>

#include <optional>

namespace dromik {

struct UsuarioGrupoModel {
    std::optional<qint64> idusuario;
    std::optional<qint64> idgrupo;
    std::optional<QString> usuario;
    std::optional<QString> grupo;

    DROMIK_RECORD_READ(UsuarioGrupoModel)
};

} // namespace dromik
