#pragma once

#include <QString>
#include <QtGlobal>

namespace dromik {

// A quantity or balance as a field holds it, read as a whole number; a text that is none counts as 0.
[[nodiscard]] qint64 inteiroOuZero(const QString &texto);

// A typed quantity capped at a limit field: above the limit, the limit's own text takes its place; equal or
// below it, the quantity stays as typed.
[[nodiscard]] QString quantidadeLimitada(const QString &quantidade, const QString &limite);

} // namespace dromik
