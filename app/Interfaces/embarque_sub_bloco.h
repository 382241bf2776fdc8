#pragma once

// The body of a loading by bay and sub-bay, of a loading of the units read on the bay or gang screen, and of
// a gang's loading by bay. Sent only.

#include "record/record_decl.h"

#include <QList>
#include <QString>

#include <optional>

namespace dromik::request {

// Kept apart from the bay loading screen of the same name. Its toJson() gives the map itself; it has no text
// form and no value equality. A pair is a bay with one of its sub-bays; the second pair is for a loading fed
// from two sub-bays at once and is left out of the body when there is none.
struct EmbarqueSubBloco {
    qint64 idbloco = 0;
    qint64 idsubbloco = 0;
    std::optional<qint64> idbloco2;
    std::optional<qint64> idsubbloco2;
    qint64 iditemembarque = 0;
    std::optional<qint64> idterno; // gang loading only; null otherwise
    std::optional<qint64> idtarefaterno; // gang loading only; null otherwise
    QString usuario; // the user's name
    QList<QString> codigobarraunits; // read, less those the item already holds
    std::optional<QString> placa; // the gang screen sends its task's vehicle, none without a task
    std::optional<bool> embarqueduasetapas; // the gang screen sends none

    [[nodiscard]] Json toJson() const;
};

} // namespace dromik::request
