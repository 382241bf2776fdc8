#pragma once

#include <QString>

#include <optional>

namespace dromik {

// The one rule for a unit code: blanks, tabs and line breaks trimmed at both ends, then 1 to 30 UTF-16 units
// with no tab or line break inside. Spaces inside and the letters' case are kept.
[[nodiscard]] std::optional<QString> normalizarCodigoUnit(const QString &texto);

} // namespace dromik
