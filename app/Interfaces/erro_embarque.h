#pragma once

// Why the loading service refused a loading by sub-bay or a unit. Read only, from the error text.

#include "record/record_decl.h"

#include <QString>

namespace dromik {

struct ErroEmbarque {
    QString codigo;
    QString remessa; // the shipment concerned
    QString mensagem; // for the operator
    qint64 idSubBloco = 0;
    QString subVao; // the sub-bay's name

    // Always an error: a JSON object read by its keys, whatever their values hold; any other text (not JSON,
    // or JSON of another kind) becomes the message whole. Never fails.
    [[nodiscard]] static ErroEmbarque fromResposta(const QString &resposta);

    // The unit is reserved for another shipment and the bay holds none to take its place.
    [[nodiscard]] bool isSemUnitSubstituta() const { return codigo == QLatin1StringView("SEM_UNIT_SUBSTITUTA"); }
    // The sub-bay feeds another shipment without reading.
    [[nodiscard]] bool isSubVaoOcupado() const { return codigo == QLatin1StringView("SUBVAO_OCUPADO"); }

private:
    [[nodiscard]] static ErroEmbarque fromMap(const Json &map);
};

} // namespace dromik
