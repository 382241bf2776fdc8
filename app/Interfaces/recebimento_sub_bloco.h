#pragma once

// The bodies of the sub-bay receiving requests: one unit, or a whole invoice (break-bulk receiving
// included). Sent only.

#include "record/record_decl.h"

#include <QString>

#include <optional>

namespace dromik {

// One unit received into a sub-bay. Prints under the label "RecebimentoUnitario".
struct RecebimentoUnitarioDTO {
    qint64 idblocorecebimento = 0;
    qint64 idsubblocorecebimento = 0;
    QString codigobarraunit; // as read
    qint64 idnfxml = 0;
    QString usuario; // the user's name

    DROMIK_RECORD_WRITE(RecebimentoUnitarioDTO)
    DROMIK_RECORD_TEXT(RecebimentoUnitarioDTO)
    DROMIK_RECORD_EQUALITY(RecebimentoUnitarioDTO)
};

// A whole invoice stored into a bay and sub-bay. Not the sub-bay receiving screen of the same name.
// Its toJson() gives the map itself, which the REST client encodes as the body; it has no text form and
// no value equality.
struct RecebimentoSubBloco {
    qint64 idblocorecebimento = 0;
    qint64 idsubblocorecebimento = 0;
    // The screen's unit field, trimmed; absent (sent as null) when the field is empty, as when a whole
    // invoice is stored.
    std::optional<QString> codigobarraunit;
    qint64 idnfxml = 0; // 0 when no invoice is chosen
    QString usuario; // the user's name

    [[nodiscard]] Json toJson() const;
};

} // namespace dromik
