#pragma once

// A sub-bay taken by a shipment during loading, as the bay loading screens mark it. Read only.

#include "record/record_decl.h"

#include <QString>

namespace dromik {

struct OcupacaoSubVao {
    qint64 idsubbloco = 0;
    qint64 idcarga = 0; // the cargo line the sub-bay feeds
    QString remessa; // that line's shipment

    DROMIK_RECORD_READ(OcupacaoSubVao)
};

} // namespace dromik
