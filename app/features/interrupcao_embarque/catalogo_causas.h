#pragma once

// The cause catalogue as the interruption screen lists it (grouped, searched without regard to case or
// accents) and the crane numbers a vessel offers.

#include "Interfaces/interrupcao_embarque.h"

#include <QList>
#include <QString>

#include <optional>

namespace dromik {

// One group of the catalogue; no name for the causes that have none.
struct GrupoCausas {
    std::optional<QString> grupo;
    QList<CausaInterrupcao> causas; // in catalogue order
};

// The causes whose description (Spanish first, then Portuguese) holds the trimmed search text, ignoring case
// and accents; grouped by name in character-code order of the normalised names, the unnamed group last.
[[nodiscard]] QList<GrupoCausas> agruparCausas(const QList<CausaInterrupcao> &causas, const QString &busca);

// The most cranes a vessel is taken to have: a larger count in the vessel's record is a fault of the record,
// and a list of millions would freeze the screen that offers them.
inline constexpr qint64 maximoGruas = 20;

// 1 to `quantidade`, at most maximoGruas; nothing for a count below 1.
[[nodiscard]] QList<int> opcoesGrua(qint64 quantidade);

} // namespace dromik
