#pragma once

// Steps of the dispatch screen's end-to-end tests on the program's window.

#include "support/e2e_support.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

namespace dromik::testing {

// Vessel, hold, tier and sequence chosen.
inline bool escolherSequencia(QQuickWindow *window, const QString &sequencia,
                              const QString &porao = QStringLiteral("1"))
{
    return escolherNaLista(window, QStringLiteral("naveDespacho"), QStringLiteral("MV Atlântico Sul - V-600/26"))
        && escolherNaLista(window, QStringLiteral("poraoDespacho"), porao)
        && escolherNaLista(window, QStringLiteral("tierDespacho"), QStringLiteral("1"))
        && escolherNaLista(window, QStringLiteral("sequenciaDespacho"), sequencia);
}

// A control of the form tapped once enabled, scrolled into view first.
inline bool tocar(QQuickWindow *window, const QString &nome)
{
    QQuickItem *alvo = nullptr;
    if (!QTest::qWaitFor([&] { return (alvo = campo(window, nome)) && alvo->isEnabled() && alvo->isVisible(); },
                         kEsperaMs))
        return false;
    trazerParaATela(alvo);
    clicar(window, alvo);
    return true;
}

} // namespace dromik::testing
