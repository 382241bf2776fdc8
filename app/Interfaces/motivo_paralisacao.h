#pragma once

// A stoppage reason of the rail tally and of the stoppage screen: id, description (the label of the choice)
// and the party responsible for that kind of stoppage. The tally's own steps hang on four descriptions.

#include "record/record_decl.h"

#include <QString>

#include <optional>

namespace dromik {

// Two reasons are the same choice when their ids are equal, whatever their texts. No text form.
struct MotivoParalisacaoModel {
    std::optional<qint64> id;
    QString descricao;
    QString responsavel;

    DROMIK_RECORD_IO(MotivoParalisacaoModel)
    DROMIK_RECORD_EQUALITY(MotivoParalisacaoModel)
};

} // namespace dromik
