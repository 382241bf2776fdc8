#pragma once

// The stoppages of the multi-berth rail tally: the open stoppage of a trip for one reason as the service gives
// it, and the bodies that start one and that end or update one.

#include "record/record_decl.h"

#include <QString>

#include <optional>

namespace dromik {

// No text form and no value equality.
struct ParalisacaoMultiencosteGetModel {
    std::optional<qint64> id;
    std::optional<qint64> idviagem;
    std::optional<qint64> idmotivoparalisacao;
    std::optional<QString> dtinicio;
    QString dtfim;
    QString observacao;

    DROMIK_RECORD_IO(ParalisacaoMultiencosteGetModel)
};

// Sent only; printed as "ParalisacaoModel idviagem: ..., usuario: ..." and compared by every field.
struct ParalisacaoMultiencostePostModel {
    std::optional<qint64> idviagem;
    std::optional<qint64> idmotivoparalisacao;
    std::optional<QString> dtinicio;
    std::optional<QString> dtfim;
    std::optional<QString> observacao;
    std::optional<QString> usuario;

    DROMIK_RECORD_WRITE(ParalisacaoMultiencostePostModel)
    DROMIK_RECORD_TEXT(ParalisacaoMultiencostePostModel)
    DROMIK_RECORD_EQUALITY(ParalisacaoMultiencostePostModel)
};

// The same with the open stoppage's id first; printed as "ParalisacaoModel id: ..., idviagem: ...".
struct ParalisacaoMultiencostePutModel {
    qint64 id = 0;
    std::optional<qint64> idviagem;
    std::optional<qint64> idmotivoparalisacao;
    std::optional<QString> dtinicio;
    std::optional<QString> dtfim;
    std::optional<QString> observacao;
    std::optional<QString> usuario;

    DROMIK_RECORD_WRITE(ParalisacaoMultiencostePutModel)
    DROMIK_RECORD_TEXT(ParalisacaoMultiencostePutModel)
    DROMIK_RECORD_EQUALITY(ParalisacaoMultiencostePutModel)
};

} // namespace dromik
