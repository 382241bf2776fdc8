#pragma once

// One passage of a scheduled vehicle through the gate: the scheduling service answers with it, and the gate
// screens send it back, new when the vehicle enters and with its exit time when it leaves.

#include "record/record_decl.h"

#include <QString>

#include <optional>

namespace dromik {

// A read always sets the two gate ids and the direction (0 when missing); a passage a screen builds for a
// new entry leaves them absent, and they go out as null. Weights and tares are the server's texts.
struct EntradaSaida {
    qint64 id = 0; // 0 for a passage not stored yet
    qint64 idagendamento = 0;
    std::optional<qint64> idgeorreferenciamentogatein;
    std::optional<qint64> idgeorreferenciamentogateout;
    std::optional<qint64> idsentido;
    QString pesoentrada;
    QString taraentrada;
    QString pesosaida;
    QString tarasaida;
    std::optional<QString> horaentrada; // ISO-8601 text, not parsed
    std::optional<QString> horasaida;
    QString usuario;

    DROMIK_RECORD(EntradaSaida)
};

} // namespace dromik
