#pragma once

// Choices a model's test makes as the clerk would: a record picked in a drop-down, and a bay of an id.

#include "Interfaces/bloco.h"
#include "components/dropdown_busca.h"

#include <QString>

namespace dromik::testing {

// The record picked in the drop-down, its handler run as for the clerk's pick.
template<class R> void escolherEm(DropdownBusca *dropdown, const R &registro)
{
    dropdown->escolher(EntradaDropdown{.valor = registro, .chave = registro.toJson()});
}

// A bay named "Vão <id>".
inline Bloco vaoDeTeste(qint64 id)
{
    Bloco b = Bloco::vazio;
    b.id = id;
    b.nome = QStringLiteral("Vão ") + QString::number(id);
    return b;
}

} // namespace dromik::testing
