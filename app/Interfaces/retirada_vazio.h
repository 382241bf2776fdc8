#pragma once

// How the empty container of a stuffing was picked up. Records carry it as its code, its position below,
// under "retiradavazio".

#include <QList>
#include <QString>

#include <optional>

namespace dromik {

enum class RetiradaVazio {
    depot,
    entre_Margem,
    mesma_Margem,
    free_Pool,
};

// The four values in code order.
[[nodiscard]] QList<RetiradaVazio> valoresRetiradaVazio();
[[nodiscard]] qint64 codigoDe(RetiradaVazio valor);
// The value of a code; none for a code outside 0 to 3.
[[nodiscard]] std::optional<RetiradaVazio> retiradaVazioDe(qint64 codigo);
// "RetiradaVazio." and the value's name, e.g. "RetiradaVazio.entre_Margem".
[[nodiscard]] QString toString(RetiradaVazio valor);

} // namespace dromik
