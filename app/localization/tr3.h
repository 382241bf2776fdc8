#pragma once

#include <QString>

namespace dromik {

// The text of the application's current language out of a screen's own three-language table.
[[nodiscard]] QString tr3(const QString &pt, const QString &es, const QString &en);

// The answers of a yes/no question.
[[nodiscard]] QString textoSim();
[[nodiscard]] QString textoNao();

} // namespace dromik
