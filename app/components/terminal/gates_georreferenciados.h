#pragma once

#include "Interfaces/entrada_saida_georreferenciamento.h"
#include "components/controles/entrada_dropdown.h"

#include <QList>

#include <functional>

// The lists of geo-referenced gates the clerk picks a vehicle's gate from: a gate either serves the vehicle's
// current flow or it does not, and one that does not is offered last and cannot be chosen.

namespace dromik::gates_georreferenciados {

using TesteGate = std::function<bool(const EntradaSaidaGeorreferenciamento &)>;

// A gate in its list (its name over whether it serves the flow, disabled when it does not) or as the field
// shows the choice (its name alone). The gate with id 0 is the empty choice; the same gate is the same choice
// field by field.
[[nodiscard]] EntradaDropdown entradaGate(const EntradaSaidaGeorreferenciamento &gate, bool selecionavel, bool naLista);

// The gates that pass the test, then those that fail it, each in list order.
[[nodiscard]] QList<EntradaSaidaGeorreferenciamento> ordenarGates(QList<EntradaSaidaGeorreferenciamento> gates,
                                                                  const TesteGate &teste);

} // namespace dromik::gates_georreferenciados
