#pragma once

// A sequence of the planner's stowage plan. The sequence-loading screens read it before they confirm a
// sequence: none means the planner disabled it; another sequencia, or sequenciarows * units other than the
// item's quantidade, means the planner changed it.

#include "record/record_decl.h"

#include <QString>

namespace dromik {

// Prints under the label "Seqplanner".
struct SeqPlanner {
    qint64 id = 0;
    qint64 idviagem = 0;
    qint64 idtier = 0;
    qint64 idremessa = 0;
    qint64 idproduto = 0;
    QString tipo;
    qint64 sequencia = 0;
    qint64 units = 0; // per row
    qint64 sequenciarows = 0;
    qint64 sequenciahigh = 0;
    qint64 sequencialength = 0;
    qint64 wide = 0;
    qint64 x = 0;
    qint64 y = 0;
    qint64 w = 0;
    qint64 h = 0;
    qint64 angle = 0;
    QString usuario;
    QString embarcado;

    DROMIK_RECORD(SeqPlanner)
};

} // namespace dromik
