#pragma once

#include "Interfaces/record/json_fwd.h"

#include <QString>

#include <array>
#include <optional>

namespace dromik {

// The six container photos of a stuffed container as the server keeps them: which record of a reply holds
// them, and under which key each photo is found.
namespace fotos_booking_item {

inline constexpr int quantidade = 6;

// Each slot's photo text, without a data-URL prefix; none where the record holds no photo for it.
using Textos = std::array<std::optional<QString>, quantidade>;

// The photo record of a reply: a record as it is, the first of a list; none for an empty list or any other
// reply.
[[nodiscard]] std::optional<Json> registroDaResposta(const Json &resposta);

// The photos of a record. Slots 1 to 3 have one key each; slots 4 to 6 take the first of six spellings that
// holds a non-empty text (the server has written them with a capital O, a zero and a lower-case o).
[[nodiscard]] Textos textosDoRegistro(const Json &registro);

} // namespace fotos_booking_item

} // namespace dromik
