#pragma once

// The bodies of the lot-receiving requests: one unit, or a whole invoice at once. Sent only; both print
// under the label "DromikDadosBuffer".

#include "record/record_decl.h"

#include <QString>

#include <optional>

namespace dromik {

// One unit received into a lot.
struct DromikRecebimento {
    qint64 idblocorecebimento = 0;
    qint64 idloterecebimento = 0;
    QString codigobarraunit; // as read
    // The wagon position of the screen that receives from vehicles (0: none chosen); the other
    // lot-receiving screens leave it absent, which is sent as null.
    std::optional<qint64> seqvagao;
    qint64 idnfxml = 0;
    QString usuario; // the user's name

    DROMIK_RECORD_WRITE(DromikRecebimento)
    DROMIK_RECORD_TEXT(DromikRecebimento)
    DROMIK_RECORD_EQUALITY(DromikRecebimento)
};

// A whole invoice received into a lot. The invoice goes before the wagon position here, unlike above.
struct DromikRecebimentoMassa {
    qint64 idblocorecebimento = 0;
    qint64 idloterecebimento = 0;
    qint64 idnfxml = 0;
    qint64 seqvagao = 0; // 0: no position chosen
    QString usuario; // the user's name

    DROMIK_RECORD_WRITE(DromikRecebimentoMassa)
    DROMIK_RECORD_TEXT(DromikRecebimentoMassa)
    DROMIK_RECORD_EQUALITY(DromikRecebimentoMassa)
};

} // namespace dromik
