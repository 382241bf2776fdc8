/*
 * Converts the pick-up kinds to and from integer codes and to text. A code is the enumerator's
 * position, so the enum must keep its order and have no gaps.
 */
#include "retirada_vazio.h"

using namespace Qt::StringLiterals;

namespace dromik {

QList<RetiradaVazio> valoresRetiradaVazio()
{
    return {RetiradaVazio::depot, RetiradaVazio::entre_Margem, RetiradaVazio::mesma_Margem, RetiradaVazio::free_Pool};
}

qint64 codigoDe(RetiradaVazio valor)
{
    return qint64(valor);
}

std::optional<RetiradaVazio> retiradaVazioDe(qint64 codigo)
{
    // Checked before the cast, which would accept a code that names no enumerator. The list's size
    // is the bound: with four values, 3 gives free_Pool and 4 gives none, so a new enumerator must
    // also join the list.
    if (codigo < 0 || codigo >= valoresRetiradaVazio().size())
        return std::nullopt;
    return RetiradaVazio(codigo);
}

QString toString(RetiradaVazio valor)
{
    switch (valor) {
    case RetiradaVazio::depot:
        return u"RetiradaVazio.depot"_s;
    case RetiradaVazio::entre_Margem:
        return u"RetiradaVazio.entre_Margem"_s;
    case RetiradaVazio::mesma_Margem:
        return u"RetiradaVazio.mesma_Margem"_s;
    case RetiradaVazio::free_Pool:
        return u"RetiradaVazio.free_Pool"_s;
    }
    // Reached only by a value that is none of the enumerators; the result is a null text.
    return {};
}

} // namespace dromik
