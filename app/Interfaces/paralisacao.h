#pragma once

// The stoppages of the rail tally and of the stoppage screen: a stoppage as the service lists it (and as it is
// sent back to end it), and the request that starts one. Dates stay the server's ISO-8601 text.

#include "record/record_decl.h"

#include <QString>

#include <optional>

namespace dromik {

// Every field may be absent in a stoppage a screen builds; written back, all fifteen keys go out, absent
// ones as null. No text form and no value equality.
struct ParalisacaoGetModel {
    std::optional<qint64> id;
    std::optional<qint64> idviagem;
    std::optional<qint64> idmotivoparalisacao;
    std::optional<QString> descricaomotivoparalisacao;
    std::optional<QString> dtinicio;
    // A read sets every field below (a missing text as "", a missing number as 0).
    std::optional<QString> dtfim; // "" while the stoppage is open
    std::optional<QString> usuario;
    std::optional<QString> observacao;
    std::optional<qint64> idencoste; // the berthing during which it happened
    std::optional<qint64> seqencoste;
    std::optional<QString> responsavel;
    std::optional<QString> placavagao;
    std::optional<QString> placacavalo;
    std::optional<QString> dtenvioxml;
    std::optional<qint64> idnfxml; // the invoice of the vehicle concerned

    DROMIK_RECORD_IO(ParalisacaoGetModel)
};

// Sent only. Its text form reads "ParalisacaoModel idviagem: ..., idresponsavel: ..." and, like equality and
// hash, leaves out the berthing and invoice ids.
struct ParalisacaoPostModel {
    qint64 idviagem = 0;
    std::optional<qint64> idmotivoparalisacao;
    std::optional<QString> dtinicio;
    std::optional<QString> dtfim; // always left absent: a stoppage is ended through ParalisacaoGetModel
    std::optional<QString> usuario;
    std::optional<QString> observacao;
    std::optional<qint64> idencoste;
    std::optional<qint64> seqencoste;
    std::optional<qint64> idnfxml;
    std::optional<qint64> idresponsavel;

    DROMIK_RECORD_WRITE(ParalisacaoPostModel)
    DROMIK_RECORD_TEXT(ParalisacaoPostModel)
    DROMIK_RECORD_EQUALITY(ParalisacaoPostModel)
};

} // namespace dromik
