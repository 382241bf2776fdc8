#pragma once

// What the back end knows of one unit by its bar code: where it is and what happened to it, and the
// product it is made of.

#include "record/record_decl.h"

#include <QString>

namespace dromik {

// The unit lookup sheet shows it; the lot-movement screens compare `material` with the chosen product.
// The lookup sheet starts from the default-constructed one, which equals the one read from an empty map.
struct ConsultaUnit {
    QString unit; // the bar code
    QString material;
    QString blocodescarga;
    QString status;
    QString nf;
    QString viagem;
    QString veiculo;
    QString recebimento; // ISO 8601 text, "" when not received; only the lookup sheet parses it
    QString posicao;
    QString bloqueada;
    QString navio;
    qint64 porao = 0;
    qint64 tier = 0;
    qint64 sequencia = 0;
    QString remessa;
    QString embarque; // ISO 8601 text, "" when not loaded
    QString tiponaoconformidade;

    DROMIK_RECORD(ConsultaUnit)
};

// The product of a unit; idproduto 0 means none was found. A failed lookup is answered with one of these
// carrying the error text in `descricao`.
struct DetalhesUnit {
    qint64 idproduto = 0;
    QString descricao;
    QString sigla;

    DROMIK_RECORD(DetalhesUnit)
};

} // namespace dromik
