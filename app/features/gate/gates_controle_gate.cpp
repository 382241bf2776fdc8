/*
 * Loads the gates for the picker and, on a vehicle's way out, limits the choice to the area of the
 * gate it came in through. listaGates first derives that area from the model's gate record, then
 * sorts by it; gateOutSelecionavel reads the same stored area for both the sorting and each
 * entry's description.
 */
#include "gates_controle_gate.h"

#include "api/api.h"
#include "api/api_agendamento.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/terminal/gates_georreferenciados.h"
#include "controle_gate_model.h"
#include "utils/guarda_resposta.h"

#include <algorithm>

namespace dromik {

GatesControleGate::GatesControleGate(Api &api, ControleGateModel *model)
    : QObject(model)
    , m_api(api)
    , m_model(model)
    , m_gates(this)
{
    m_gates.setDescricao([this](const Gate &gate) {
        EntradaDropdown entrada = gates_georreferenciados::entradaGate(gate, gateOutSelecionavel(gate), true);
        entrada.textoFiltro = gate.toString();
        return entrada;
    });
    m_gates.setCarregador([this](QString, qsizetype) { return listaGates(); });
    m_gates.controlador()->setFiltroLocal(true);
    m_gates.setAoEscolher([this](const std::optional<Gate> &gate) {
        // An emptied picker is ignored, so the limparEscolha in setSelectedGate cannot lead back
        // into it.
        if (gate)
            setSelectedGate(gate);
    });
}

QCoro::Task<QList<GatesControleGate::Gate>> GatesControleGate::listaGates()
{
    Api &api = m_api;
    const GuardaResposta guarda(this, &m_model->escolhaViagem());
    const QList<Gate> gates = co_await soALista(api.agendamento().getEntradaSaidaGeorreferenciamento());
    // Another trip's gate-in says nothing of this one's.
    if (!guarda)
        co_return {};
    // Must precede the sorting, which asks gateOutSelecionavel and so needs this trip's area.
    resolverAreaGateIn(gates);
    co_return ordenarGatesOut(gates);
}

void GatesControleGate::setSelectedGate(const std::optional<Gate> &gate)
{
    m_selectedGate = gate.value_or(Gate());
    // The picker shows the model's gate: none once the model drops it.
    if (!gate)
        m_gates.limparEscolha();
    Q_EMIT changed();
}

void GatesControleGate::resolverAreaGateIn(const QList<Gate> &gates)
{
    const qint64 idGateIn = m_model->entradaSaida().idgeorreferenciamentogatein.value_or(0);
    // Forgotten before the early return, so a passage without a gate-in gate does not inherit the
    // former area.
    m_areaGateIn.reset();
    if (idGateIn == 0)
        return;
    const auto achado
        = std::find_if(gates.cbegin(), gates.cend(), [idGateIn](const Gate &g) { return g.id == idGateIn; });
    if (achado != gates.cend())
        m_areaGateIn = achado->areaadensada;
}

bool GatesControleGate::gateOutSelecionavel(const Gate &gate) const
{
    const qint64 idGateIn = m_model->entradaSaida().idgeorreferenciamentogatein.value_or(0);
    // Whatever is unknown leaves the gate open to choice. If the vehicle came in through gate 5 of
    // area 2, gate 8 of area 2 may be chosen and gate 9 of area 3 may not, but a gate without an
    // area may.
    if (!m_model->emModoGateOut() || idGateIn == 0 || gate.id == idGateIn || !m_areaGateIn || !gate.areaadensada)
        return true;
    return *gate.areaadensada == *m_areaGateIn;
}

QList<GatesControleGate::Gate> GatesControleGate::ordenarGatesOut(const QList<Gate> &gates) const
{
    if (!m_model->emModoGateOut())
        return gates;
    return gates_georreferenciados::ordenarGates(gates, [this](const Gate &g) { return gateOutSelecionavel(g); });
}

} // namespace dromik
