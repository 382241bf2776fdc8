#pragma once

// What the loading service answers to an accepted loading by sub-bay: the quantity taken from each sub-bay.
// Read only, from the reply text.

#include "record/record_decl.h"

#include <QList>
#include <QString>

#include <optional>

namespace dromik {

// The quantity loaded from one sub-bay. Every value reads without failing, whatever the server sends; the
// ids of the bay and sub-bay come along and are not kept.
struct SubVaoEmbarcado {
    QString vao; // the bay's name
    QString subVao; // the sub-bay's name
    qint64 quantidade = 0;

    DROMIK_RECORD_READ(SubVaoEmbarcado)
};

struct ResultadoEmbarqueSubVao {
    QList<SubVaoEmbarcado> subvaos; // possibly empty

    // The result of an accepted loading: the text "OK" (no quantities), or a JSON object whose "codigo" is
    // "OK" with its "subvaos" objects; nothing for any other text, which is then a refusal. Never fails.
    [[nodiscard]] static std::optional<ResultadoEmbarqueSubVao> fromResposta(const QString &resposta);
};

} // namespace dromik
