#pragma once

// An organisational unit ("UA") that requests or lends workers, as the labour screens offer them.

#include "record/record_decl.h"

#include <QString>

namespace dromik {

// Its text form is labelled "Unit": Unit(id: 3, nome: Porto, ua: P1).
struct UaMaoDeObraModel {
    qint64 id = 0;
    QString nome;
    QString ua;

    DROMIK_RECORD(UaMaoDeObraModel)
};

} // namespace dromik
