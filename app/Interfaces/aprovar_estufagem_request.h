#pragma once

// The body that approves a consolidated container, with its photos. Only sent.

#include "record/record_decl.h"

#include <QList>
#include <QString>

namespace dromik {

// Six photos of one container, each a base64 text or "" when it is not sent: the closed door, the closed
// container, the container half loaded, then photos 4 to 6.
struct FotoModel {
    QString foto1;
    QString foto2;
    QString foto3;
    QString foto4;
    QString foto5;
    QString foto6;

    DROMIK_RECORD_WRITE(FotoModel)
};

struct AprovarEstufagemRequest {
    qint64 idBookingItem = 0;
    QList<FotoModel> fotos;

    DROMIK_RECORD_WRITE(AprovarEstufagemRequest)
};

} // namespace dromik
