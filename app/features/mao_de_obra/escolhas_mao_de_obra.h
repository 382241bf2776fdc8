#pragma once

// What the labour screens share about their choices: a unit as its picker shows it, and the check of a
// date interval before it is searched.

#include "Interfaces/ua_mao_de_obra.h"
#include "components/controles/entrada_dropdown.h"

#include <QString>

#include <optional>

namespace dromik::mao_de_obra {

[[nodiscard]] EntradaDropdown descreverUa(const UaMaoDeObraModel &ua);

// Why the interval of two "yyyy-MM-dd" days cannot be searched (a day missing, the start after the end);
// nothing when it can.
[[nodiscard]] std::optional<QString> recusaDoIntervalo(const QString &inicio, const QString &fim);

} // namespace dromik::mao_de_obra
