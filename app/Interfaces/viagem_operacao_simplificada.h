#pragma once

// A vessel voyage in short form, enough to pick one from a list: the interruption screen shows the vessel
// name and voyage number and loads the vessel by id; the import discharge screen finds its choice again by
// equality.

#include "record/record_decl.h"

#include <QString>

namespace dromik {

struct ViagemOperacaoSimplificada {
    qint64 id = 0;
    QString descricaonavio;
    QString ibvoyage;
    QString viagemterminal;
    QString numero;
    QString eta; // the server's text, not parsed

    DROMIK_RECORD(ViagemOperacaoSimplificada)
};

} // namespace dromik
