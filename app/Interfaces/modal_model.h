#pragma once

#include "record/record_decl.h"

#include <QString>

namespace dromik {

// A transport modal as the back end lists it; screens compare `descricao` with "FERROVIARIO" and
// "MARITIMO". Its text form has no parentheses: "ModalModel id: 2, descricao: FERROVIARIO" (pick lists
// match typed text against it). The screens' "no modal chosen" is id 0 with an empty description.
struct ModalModel {
    qint64 id = 0;
    QString descricao;

    DROMIK_RECORD(ModalModel)
};

} // namespace dromik
