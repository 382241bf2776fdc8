#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace dromik {

// What every screen with a start and an end tells the clerk of an end that does not come after its start.
[[nodiscard]] QString textoFimAntesDoInicio();

// The refusal of an end that does not come strictly after its start (an equal moment is no stretch of time
// either), or none when it does. A moment that is not valid is no end after the start.
[[nodiscard]] std::optional<QString> recusaDoFim(const QDateTime &inicio, const QDateTime &fim);

} // namespace dromik
