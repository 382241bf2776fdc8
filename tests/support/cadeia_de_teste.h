#pragma once

// Walking a bay's sub-bay levels (CadeiaSubBlocos) and its drop-downs in a model's test, as a clerk does.

#include "components/controles/dropdown_busca.h"
#include "components/terminal/cadeia_sub_blocos.h"

#include <QList>
#include <QTest>

namespace dromik::testing {

// Opens the list, waits for its entries and taps the one at `indice`.
inline bool escolher(DropdownBusca *dropdown, int indice)
{
    dropdown->abrir();
    if (!QTest::qWaitFor([&] { return !dropdown->carregando() && dropdown->itens()->rowCount() > indice; }))
        return false;
    dropdown->escolherIndice(indice);
    dropdown->fechar();
    return true;
}

// The drop-down of a level offered now; null when there is none at `indice`.
inline DropdownBusca *nivel(const CadeiaSubBlocos &cadeia, int indice)
{
    return cadeia.niveis().value(indice).value<DropdownBusca *>();
}

// The sub-bays whose own levels are open, in the order they were added.
inline QList<qint64> chavesFilhos(const CadeiaSubBlocos &cadeia)
{
    QList<qint64> chaves;
    for (const auto &[id, blocos] : cadeia.subvaosFilhos())
        chaves << id;
    return chaves;
}

} // namespace dromik::testing
