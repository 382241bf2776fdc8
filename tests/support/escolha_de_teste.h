#pragma once

// Choices a model's test makes as the clerk would: a record picked in a drop-down, what a drop-down lists, and a
// bay of an id.

#include "Interfaces/bloco.h"
#include "components/controles/dropdown_busca.h"
#include "components/controles/itens_dropdown.h"

#include <QString>
#include <QStringList>

namespace dromik::testing {

// The record picked in the drop-down, its handler run as for the clerk's pick.
template<class R> void escolherEm(DropdownBusca *dropdown, const R &registro)
{
    dropdown->escolher(EntradaDropdown{.valor = registro, .chave = registro.toJson()});
}

// The titles the drop-down lists now, in order.
inline QStringList titulos(const DropdownBusca *dropdown)
{
    QStringList textos;
    for (qsizetype i = 0; i < dropdown->itens()->tamanho(); ++i)
        textos << dropdown->itens()->entrada(i)->titulo;
    return textos;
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
