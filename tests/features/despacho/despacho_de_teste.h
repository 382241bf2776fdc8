#pragma once

// The dispatch records the model's and the screen's tests build their answers from.

#include "Interfaces/despacho.h"
#include "Interfaces/embarque_operacao.h"
#include "Interfaces/item_embarque.h"

#include <QString>

namespace dromik::testing {

inline EmbarqueOperacao embarqueDeTeste(qint64 id)
{
    EmbarqueOperacao e;
    e.id = id;
    e.nomenavio = QStringLiteral("MV Teste");
    return e;
}

inline ItemEmbarque itemDeTeste(qint64 id, qint64 sequencia, const QString &embarcado = {})
{
    ItemEmbarque i;
    i.id = id;
    i.sequencia = sequencia;
    i.embarcado = embarcado;
    return i;
}

// Item 907's line: lot L-7 from bay 3, sub-bay 31, 4 units a truck.
inline LinhaSequenciaDespacho linha907()
{
    LinhaSequenciaDespacho l;
    l.iditemembarque = 907;
    l.idsequenciadespacho = 41;
    l.lote = QStringLiteral("L-7");
    l.idbloco = 3;
    l.idsubbloco = 31;
    l.qtddespachar = 4;
    return l;
}

inline LoteVano loteDeTeste(const QString &nome, qint64 units)
{
    LoteVano l;
    l.lote = nome;
    l.qtdunit = units;
    return l;
}

// A unit of that lot, stored in bay B3, sub-bay 31.
inline UnitValidadaDespacho unitDoLote(const QString &nomeLote)
{
    UnitValidadaDespacho u;
    u.lote = nomeLote;
    u.bloco = QStringLiteral("B3");
    u.subbloco = QStringLiteral("31");
    return u;
}

} // namespace dromik::testing
