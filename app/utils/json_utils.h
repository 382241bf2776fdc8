#pragma once

// Lenient lookups in the back end's JSON objects, for fields whose key has been spelled more than one way
// (photo fields above all).

#include "Interfaces/record/json_fwd.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <string_view>

namespace dromik {

// A value is filled when it is not null, not a text of blanks only and not an empty list (0, false and {}
// are filled).
// The first filled value among the candidate keys: first every key exactly, in the given order; then every key
// without regard to case, each against the object's keys in their order. Nothing when none is filled or when
// `map` is not an object.
[[nodiscard]] std::optional<Json> valorJson(const Json &map, const QStringList &keys);
[[nodiscard]] std::optional<Json> valorJson(const Json &map, std::initializer_list<std::string_view> keys);

// The value valorJson finds, as text: "" when there is none; a list of bytes (integers 0-255) as standard
// base64 with padding; a text unchanged; anything else in its readable form (12 -> "12"). A list holding
// anything but such integers throws RecordError.
[[nodiscard]] QString base64Json(const Json &map, const QStringList &keys);
[[nodiscard]] QString base64Json(const Json &map, std::initializer_list<std::string_view> keys);

// The value under the first of the keys (exact) that is present and not null, for a field the back end sends
// under one key or another; nothing when none is, or when `map` is not an object.
[[nodiscard]] const Json *primeiroPresente(const Json &map, std::initializer_list<std::string_view> keys);

} // namespace dromik
