#pragma once

// The clerk's way to a train trip on a tally hub, as the end-to-end tests take it.

#include "support/e2e_support.h"

#include <QQuickWindow>
#include <QSize>
#include <QString>

namespace dromik::testing {

// Logged in as `usuario`, the hub `rota` (its page `pagina`) opened from the menu in a window of `tamanho`, and
// the train mode and the trip `viagem` picked.
inline bool abrirViagemDeTrem(QQuickWindow *window, const QString &usuario, const QString &rota, const QString &pagina,
                              QSize tamanho, const QString &viagem)
{
    return abrirRota(window, usuario, rota, pagina, tamanho)
        && escolherNaLista(window, QStringLiteral("tipoViagem"), QStringLiteral("FERROVIARIO"))
        && escolherNaLista(window, QStringLiteral("viagem"), viagem);
}

} // namespace dromik::testing
