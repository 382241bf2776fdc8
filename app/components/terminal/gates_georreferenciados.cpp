/*
 * Builds the drop-down entry of a gate and orders a gate list so that those passing the caller's
 * test come first.
 */
#include "gates_georreferenciados.h"

#include "localization/tr3.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik::gates_georreferenciados {

EntradaDropdown entradaGate(const EntradaSaidaGeorreferenciamento &gate, bool selecionavel, bool naLista)
{
    EntradaDropdown e;
    // The whole gate serialized is the key, so two gates sharing an id but differing in another
    // field count as different choices.
    e.chave = gate.toJson();
    e.titulo = gate.nome;
    e.vazia = gate.id == 0;
    e.textoFiltro = gate.nome;
    if (!naLista)
        return e;
    e.subtitulo = selecionavel
        ? tr3(u"Gate atende ao fluxo atual"_s, u"El gate cumple con el flujo actual"_s, u"Gate matches current flow"_s)
        : tr3(u"Gate não atende ao fluxo atual"_s, u"El gate no cumple con el flujo actual"_s,
              u"Gate does not match current flow"_s);
    e.habilitado = selecionavel;
    return e;
}

QList<EntradaSaidaGeorreferenciamento> ordenarGates(QList<EntradaSaidaGeorreferenciamento> gates,
                                                    const TesteGate &teste)
{
    // Stable on both sides: gates A, B, C, D where only B and D pass become B, D, A, C.
    std::stable_partition(gates.begin(), gates.end(), teste);
    return gates;
}

} // namespace dromik::gates_georreferenciados
