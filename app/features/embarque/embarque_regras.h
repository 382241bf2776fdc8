#pragma once

// The rules of sequence loading that need no server and no screen: what a full sequence sends to be
// loaded, whether the planner still holds the sequence as the clerk sees it, what the clerk is shown of a
// refused load, and the gang text of a hold.

#include "Interfaces/item_embarque.h"
#include "Interfaces/porao_info.h"
#include "Interfaces/seq_planner.h"
#include "Interfaces/unit.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace dromik::embarque {

// The codes counted here that the server does not list yet, in counting order, then every unit the server
// lists that is not loaded yet, in its order: a code both count goes once, a loaded unit never again.
[[nodiscard]] QStringList codigosParaEmbarcar(const QStringList &contadas, const QList<Unit> &unitsDoItem);

enum class EstadoNoPlanejador { Confere, Desativada, Modificada };

// The planner's record of the item's sequence against the item: none is a sequence disabled; another
// sequence number, or rows times units other than the item's quantity, a sequence changed.
[[nodiscard]] EstadoNoPlanejador conferirPlanejador(const QList<SeqPlanner> &planejador, const ItemEmbarque &item);

// A refused load that names a concurrent reading: the text between its first ": " and the next one (or
// its end); the whole reply when it has no ": ". Empty when the reply does not name one.
[[nodiscard]] QString textoDeConcorrencia(const QString &resposta);
[[nodiscard]] bool ehConcorrencia(const QString &resposta);

// "gang - acronym", the separator only when both are there.
[[nodiscard]] QString textoTerno(const PoraoInfo &porao);

} // namespace dromik::embarque
