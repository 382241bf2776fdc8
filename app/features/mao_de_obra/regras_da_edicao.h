#pragma once

#include "Interfaces/colaborador_mao_de_obra_editar.h"
#include "Interfaces/record/json_fwd.h"

#include <QString>

#include <optional>

namespace dromik {

// What an edit of a worker in use must hold before it is sent, and the change it sends: a start, an end whole
// or absent (the worker stays on duty), and an end after the start.

// The first thing missing or wrong in the edit, in the clerk's words; none when it may be sent.
[[nodiscard]] std::optional<QString> recusaDaEdicao(const ColaboradorMaoDeObraEditInterface &edicao);

// The change sent for an edit that recusaDaEdicao() let through: "startAt", and "endAt" (null: no end).
[[nodiscard]] Json corpoDaEdicao(const ColaboradorMaoDeObraEditInterface &edicao);

} // namespace dromik
