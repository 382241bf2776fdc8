#pragma once

#include "components/controles/dropdown_de.h"
#include "components/controles/item_dropdown.h"
#include "components/controles/lista_simples_de.h"

#include <QList>

class QObject;

namespace dromik {

// The crew part of a berthing or positioning form: how many auxiliaries (1 to 8), 09T machines (0 to 8) and
// 16T machines (0 to 6), the crew, and the person who closes the wagons, the last two picked from lists the
// screen looks up when it opens. The pickers are children of the screen that holds it.
struct QuadroDaEquipe {
    explicit QuadroDaEquipe(QObject *dono);

    // Nothing chosen; the lists stay.
    void limpar();
    // As after a berthing's update: the crew and the person cleared, the three counts at 0.
    void zerar();

    ListaSimplesDe<int> auxiliares;
    ListaSimplesDe<int> maquinas09T;
    ListaSimplesDe<int> maquinas16T;
    DropdownDe<ItemDropdown> equipe;
    DropdownDe<ItemDropdown> responsavel;
    QList<ItemDropdown> equipes;
    QList<ItemDropdown> responsaveis;
};

} // namespace dromik
