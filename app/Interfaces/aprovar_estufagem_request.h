#pragma once

// The body that approves a consolidated container, with its photos. Only sent.

#include "confirmar_estufagem_request.h"
#include "record/record_decl.h"

#include <QList>

namespace dromik {

// The approval's photo set is the confirmation's: the same six texts under the same keys.
using FotoModel = FotosConfirmacaoEstufagem;

struct AprovarEstufagemRequest {
    qint64 idBookingItem = 0;
    QList<FotoModel> fotos;

    DROMIK_RECORD_WRITE(AprovarEstufagemRequest)
};

} // namespace dromik
