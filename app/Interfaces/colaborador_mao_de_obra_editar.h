#pragma once

// The edit buffer of one labour assignment on the labour edit screen. Never read from or written to JSON:
// the screen sends the start as dataInicio + "T" + horaInicio and the end as dataFim + "T" + horaFim.

#include <QString>

#include <optional>

namespace dromik {

// A new buffer has id 0, an empty R.E and no dates or times.
struct ColaboradorMaoDeObraEditInterface {
    qint64 id = 0;
    QString re;
    std::optional<QString> dataFim; // "yyyy-MM-dd"
    std::optional<QString> horaFim; // "HH:mm"
    std::optional<QString> horaInicio; // "HH:mm"
    std::optional<QString> dataInicio; // "yyyy-MM-dd"
};

} // namespace dromik
