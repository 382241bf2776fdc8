#pragma once

// Destination sub-bays offered by two screens: the sub-block transfer and the break-bulk damage report.

#include "record/record_decl.h"

#include <QString>

namespace dromik {

// A destination of a sub-block transfer; idsubbloco 0 stands for none chosen.
struct SubBlocoDestino {
    qint64 idbloco = 0;
    QString bloco;
    qint64 idsubbloco = 0;
    QString subbloco; // shown in the pick list
    qint64 idproduto = 0;
    QString siglaproduto;

    DROMIK_RECORD(SubBlocoDestino)
};

// A destination sub-bay for break-bulk cargo; the damage screen takes `id` as the chosen sub-bay, and
// idbloco 0 stands for none chosen. Its text form has " ," after the id, which pick-list searches see.
struct SubBlocoDestinoCargaSolta {
    qint64 id = 0;
    qint64 idbloco = 0;
    QString nome; // shown in the pick list
    qint64 idsubbloco = 0;
    QString subbloco;
    qint64 idproduto = 0;
    QString siglaproduto;

    DROMIK_RECORD(SubBlocoDestinoCargaSolta)
};

} // namespace dromik
