#pragma once

// A loading item: one sequence of the loading plan, a slot of a hold and tier that takes a quantity of one
// product of one shipment and that the clerk fills by reading units.

#include "record/record_decl.h"

#include <QString>

namespace dromik {

// The loading models hold ItemEmbarque{} while no item is chosen.
struct ItemEmbarque {
    qint64 id = 0;
    qint64 sequencia = 0;
    qint64 porao = 0;
    qint64 tierporao = 0;
    QString tipo;
    QString qttipo; // quantity and type as the clerk sees them
    qint64 quantidade = 0; // units the sequence takes
    QString invertida; // "N" for a normal sequence, anything else for an inverted one
    QString produto;
    QString descricaoproduto;
    QString siglaproduto;
    qint64 idembarque = 0;
    qint64 itv = 0;
    QString descricaoitv;
    qint64 iditem = 0; // the planner's sequence id
    QString embarcado; // "S" once loaded
    bool estado = false; // the sequence is complete; the loading screens also set it
    qint64 idplanoembarque = 0;
    qint64 idsequenciamento = 0;
    qint64 idcarga = 0;
    QString remessa;
    QString dtadd; // the server's text
    qint64 idcombinada = 0; // 0: not combined; items sharing a non-zero value form one combined sequence

    DROMIK_RECORD(ItemEmbarque)
};

} // namespace dromik
