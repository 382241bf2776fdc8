/*
 * Lets the gate clerk pick a trip, then one of its invoices as the vehicle, and tells when that
 * vehicle may pass in or out. A new trip drops what was held of the former vehicle.
 * carregarVeiculo gathers the schedule, driver, units and gate record in locals and stores them
 * only at its end, so a load that fails midway leaves no mixture of two vehicles. Both paths share
 * the counter behind escolha(): resetDados advances it, and a load resuming after that finds its
 * guard stale and stops.
 */
#include "gate_model.h"

#include "api/api.h"
#include "api/api_agendamento.h"
#include "api/api_recebimento.h"
#include "api/api_tally.h"
#include "api/api_viagem.h"
#include "gate_regras.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "utils/carregado.h"
#include "utils/string_utils.h"

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik {

GateModel::GateModel(QObject *parent)
    : GateModel(Servicos::doProcesso(), parent)
{ }

GateModel::GateModel(const Servicos &servicos, QObject *parent)
    : GateDoVeiculo(servicos, parent)
    , m_viagens(this)
{
    m_viagens.setCarregador([this](QString, qsizetype) { return listaViagens(); });
    m_viagens.controlador()->setFiltroLocal(true);
    // An emptied trip picker changes nothing.
    m_viagens.setAoEscolher([this](const std::optional<Viagem> &viagem) {
        if (viagem)
            changeViagem(*viagem);
    });
}

bool GateModel::gateInPronto() const
{
    // The invoice number stands for a loaded vehicle here: limparVeiculo clears it, which turns
    // the gate-in off until another vehicle is in place.
    return entrada().isEmpty() && !notaFiscal().isEmpty();
}

bool GateModel::gateOutPronto() const
{
    // The end of the operation is set only when the count of finished units matches the invoice,
    // so a partly handled vehicle is held in.
    return !m_fimOperacao.isEmpty() && saida().isEmpty() && tudoRecebido(nfxml()) && temPassagemParaSair();
}

QCoro::Task<QList<Viagem>> GateModel::listaViagens()
{
    Api &api = this->api();
    co_return ordenarViagens(co_await api.viagem().ViagemGetNaoPossuiDataFinalSemNF());
}

QList<Viagem> GateModel::ordenarViagens(QList<Viagem> viagens)
{
    std::stable_sort(viagens.begin(), viagens.end(), [](const Viagem &a, const Viagem &b) { return a.id > b.id; });
    return viagens;
}

// Keeps the units that count as done, sorts them by discharge and takes the start from the first
// and the end from the last. With quantidadeunit 3 and two units done, inicio is set and fim stays
// empty; the third unit done sets fim. No units, or none done, leaves both empty.
GateModel::TemposOperacao GateModel::temposOperacao(const Nfxml &nf, QList<UnitsNF> units)
{
    if (units.isEmpty())
        return {};
    const bool descarga = nf.idtiponotafiscal == 1;
    // Discharged units into the terminal; of any other invoice, the units returned.
    units.removeIf([descarga](const UnitsNF &unit) {
        return unit.dtdescarga.isEmpty() || (!descarga && unit.status != u"DEVOLVIDA");
    });
    const QList<UnitsNF> ordenadas = gate::porDescarga(std::move(units));
    TemposOperacao tempos;
    if (ordenadas.isEmpty())
        return tempos;
    const QString naoDisponivel = tr3(u"N/D"_s, u"N/D"_s, u"N/A"_s);
    const auto momento = [&](const UnitsNF &unit) {
        if (descarga)
            return gate::dataLocal(unit.dtdescarga);
        // The order still comes from dtdescarga, though the time shown is dtupd. The "not
        // available" mark is not an empty text, so as an end it satisfies gateOutPronto.
        return unit.dtupd.isEmpty() ? naoDisponivel : gate::dataLocal(unit.dtupd);
    };
    tempos.inicio = momento(ordenadas.first());
    if (nf.quantidadeunit == ordenadas.size())
        tempos.fim = momento(ordenadas.last());
    return tempos;
}

void GateModel::changeViagem(const Viagem &viagem)
{
    // Must come before setViagemAtual, since the reset also empties the current trip.
    resetDados();
    setViagemAtual(viagem);
    Q_EMIT changed();
}

void GateModel::resetDados()
{
    escolha().avancar(); // a vehicle still loading belongs to the former choice
    veiculos().limparEscolha();
    setViagemAtual(Viagem());
    limparVeiculo();
}

void GateModel::limparVeiculo()
{
    limparNotaFiscal();
    m_motorista.clear();
    m_placas.clear();
    m_inicioOperacao.clear();
    m_fimOperacao.clear();
    // Last, because the base notifies: whoever reads the properties then finds the driver, plates
    // and times already emptied.
    GateDoVeiculo::limparVeiculo();
}

QCoro::Task<> GateModel::carregarVeiculo(Nfxml nf)
{
    // Taken before the first wait, so a choice made during any of the lookups below is noticed; it
    // is tested again after each one.
    const GuardaResposta guarda(this, &escolha());
    Api &api = this->api();
    Agenda agenda = co_await buscarAgenda(nf, guarda);
    if (!guarda)
        co_return;
    QString motorista;
    if (nf.idmodal != 1) {
        // The driver's name is only shown: a failed lookup says so in its place and the load goes on.
        QList<Motorista> motoristas;
        try {
            motoristas = co_await api.tally().getMotoristaById(nf.idmotorista);
        } catch (const std::exception &) {
            motoristas.clear();
        }
        if (!guarda)
            co_return;
        motorista = motoristas.isEmpty() ? gate::textoErroMotorista() : motoristas.first().nome;
    }

    const Carregado<QList<UnitsNF>> units = co_await api.recebimento().UnitNotaByNfxml(nf.id);
    if (!guarda)
        co_return;
    // Taken for "nothing discharged", it would show the operation not started and hold the gate-out unsaid.
    exigirCarga(units, "the units of the vehicle's invoice");
    const TemposOperacao tempos = temposOperacao(nf, units);

    co_await buscarEntradaSaida(agenda, guarda);
    if (!guarda)
        co_return;
    m_motorista = std::move(motorista);
    m_placas = nf.placavagao + u' ' + nf.placacavalo + u"   "_s + nf.placacarretA1 + u"   "_s + nf.placacarretA2;
    m_inicioOperacao = tempos.inicio.value_or(QString());
    m_fimOperacao = tempos.fim.value_or(QString());
    setNfxml(std::move(nf));
    setAgenda(std::move(agenda));
    Q_EMIT changed();
}

void GateModel::descartarEscolhas()
{
    resetDados();
    // The trip picker shows the model's trip, which is none now.
    m_viagens.limparEscolha();
}

} // namespace dromik

#include "moc_gate_model.cpp"
