#pragma once

// The summary of the shipment a planner sequence belongs to, as the planner gives it: the loading screens
// show the first summary's shipment code, quantities and balances.

#include "record/record_decl.h"

#include <QString>

#include <optional>

namespace dromik {

// Keys are matched exactly as the planner spells them, capitals included ("qtD_REMESSA"); quantities must be
// integers (5.0 fails). Read from a JSON object, not from text; toJson() gives the map itself. No text form
// and no value equality.
struct RemessaSimplificada {
    std::optional<QString> nomenavio;
    std::optional<QString> numeroviagem;
    std::optional<QString> remessa;
    std::optional<qint64> qtD_REMESSA;
    std::optional<qint64> unitS_EMBARCADAS;
    std::optional<qint64> saldO_REMESSA;
    std::optional<qint64> qtD_SEQUENCIA;
    std::optional<qint64> saldO_SEQUENCIA;
    std::optional<qint64> sequencia;
    std::optional<QString> produto;

    [[nodiscard]] static RemessaSimplificada fromJson(const Json &map);
    [[nodiscard]] Json toJson() const;
};

} // namespace dromik
