/*
 * Gathers the schedule, driver, cargo times and gate times of a trip's vehicle into one
 * DadosVeiculo. buscarVeiculo awaits its lookups one by one, and the schedule comes first because
 * the driver and passage lookups take their ids from it. After each reply it asks `guarda` and
 * returns early once the choice has changed. temposOperacao makes no lookups: it works out start
 * and end from the units already fetched.
 */
#include "veiculo_controle_gate.h"

#include "api/api.h"
#include "api/api_agendamento.h"
#include "api/api_recebimento.h"
#include "gate_regras.h"
#include "utils/carregado.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dromik::controle_gate {

namespace {

// Keeps an empty text away from gate::dataLocal. "N/A" therefore means that a unit counted but has
// no time, while an empty start means that no unit counted.
QString momentoOuNA(const QString &texto)
{
    return texto.isEmpty() ? u"N/A"_s : gate::dataLocal(texto);
}

} // namespace

// The first invoice's type decides the way of counting for all of them. units[i] has to belong to
// nfs[i]; where `units` is too short, value(i) yields an empty list and the invoice counts as
// having no units.
TemposOperacao temposOperacao(const QList<Nfxml> &nfs, const QList<QList<UnitsNF>> &units)
{
    TemposOperacao tempos;
    if (nfs.isEmpty())
        return tempos;
    QList<UnitsNF> todas;
    if (nfs.first().idtiponotafiscal == 1) {
        // Received into the terminal: over when every unit the invoices expect is discharged.
        qint64 esperadas = 0;
        for (qsizetype i = 0; i < nfs.size(); ++i) {
            esperadas += nfs.at(i).quantidadeunit;
            todas.append(units.value(i));
        }
        // Units without a discharge date go first, so the size compared with `esperadas` below is
        // the number discharged.
        todas.removeIf([](const UnitsNF &u) { return u.dtdescarga.isEmpty(); });
        todas = gate::porDescarga(std::move(todas));
        if (todas.isEmpty())
            return tempos;
        tempos.inicio = gate::dataLocal(todas.first().dtdescarga);
        // With invoices expecting 10 and 5 units, 14 discharged ones give only a start; the 15th
        // makes the sizes equal and sets the end from the last in the list.
        if (todas.size() == esperadas)
            tempos.fim = gate::dataLocal(todas.last().dtdescarga);
        return tempos;
    }
    // Going out: over when every invoice holds all its units and they have left.
    bool completas = true;
    for (qsizetype i = 0; i < nfs.size(); ++i) {
        const QList<UnitsNF> daNota = units.value(i);
        // An invoice without units is incomplete even when its quantidade is 0.
        if (daNota.isEmpty() || daNota.size() != nfs.at(i).quantidade)
            completas = false;
        todas.append(daNota);
    }
    // Set before the early return below, so the flag is known even when no unit has left. The
    // discharge branch above never sets it, which leaves it without a value there.
    tempos.notasCompletas = completas;
    todas.removeIf([](const UnitsNF &u) {
        return u.dtdescarga.isEmpty() || (u.status != u"DEVOLVIDA" && u.status != u"OUTRAS SAIDAS");
    });
    todas = gate::porDescarga(std::move(todas));
    if (todas.isEmpty())
        return tempos;
    tempos.inicio = momentoOuNA(todas.first().dtupd);
    if (completas)
        tempos.fim = momentoOuNA(todas.last().dtupd);
    return tempos;
}

QCoro::Task<DadosVeiculo> buscarVeiculo(Api *api, Viagem viagem, QList<Nfxml> nfs, GuardaResposta guarda)
{
    const Nfxml primeira = nfs.first();
    // Any modal other than 1 is treated as road and gets the schedule and driver lookups.
    const bool rodoviaria = viagem.idmodal != 1;

    DadosVeiculo dados;
    if (rodoviaria) {
        const Carregado<QList<Agendamento>> agendamentos
            = co_await api->agendamento().getAgendamentoCargaSolta(primeira.placaValida(), primeira.danfe);
        if (!guarda)
            co_return dados;
        // Taken for "no schedule", it would let the gate pass the vehicle without its schedule.
        exigirCarga(agendamentos, "the vehicle's schedule");
        if (!agendamentos.isEmpty())
            dados.agendamento = agendamentos.first();
    }
    // The trip's own gate times are the starting values. They stay for a rail trip or a road
    // vehicle without a schedule; with a schedule, both are replaced at the end.
    dados.entrada = gate::dataComoVeio(viagem.dtentradaportaria.value_or(QString()));
    dados.saida = gate::dataComoVeio(viagem.dtsaidaportaria.value_or(QString()));
    if (rodoviaria) {
        // The driver's name is only shown: a failed lookup says so in its place and the load goes on.
        try {
            const QList<AgendamentoPessoa> pessoas
                = co_await api->agendamento().getAgendamentoPessoa(dados.agendamento.idpessoa);
            if (!pessoas.isEmpty())
                dados.motorista = pessoas.first().nome;
        } catch (const std::exception &) {
            dados.motorista = gate::textoErroMotorista();
        }
        // Outside the try block, so a change of choice is noticed after a failed driver lookup
        // too.
        if (!guarda)
            co_return dados;
    }

    QList<QList<UnitsNF>> units;
    for (const Nfxml &nf : nfs) {
        const Carregado<QList<UnitsNF>> daNota = co_await api->recebimento().UnitNotaByNfxml(nf.id);
        if (!guarda)
            co_return dados;
        // Taken for "nothing discharged", it would show the operation not started and hold the gate-out unsaid.
        exigirCarga(daNota, "the units of the vehicle's invoices");
        // Appended in the order of `nfs`, which temposOperacao relies on to pair units with
        // invoices by index.
        units.append(daNota);
    }
    dados.tempos = temposOperacao(nfs, units);

    if (dados.agendamento.id != 0) {
        const Carregado<QList<EntradaSaida>> passagens
            = co_await api->agendamento().getEntradaSaidaByTicket(dados.agendamento.id);
        if (!guarda)
            co_return dados;
        dados.entradaSaida = gate::primeiraPassagem(passagens);
        // Id 0 means no passage was found for the schedule: the first invoice's gate times are
        // then shown instead of the trip's.
        if (dados.entradaSaida.id != 0) {
            dados.entrada = gate::horaDaPassagem(dados.entradaSaida.horaentrada);
            dados.saida = gate::horaDaPassagem(dados.entradaSaida.horasaida);
        } else {
            dados.entrada = gate::dataComoVeio(primeira.dtentradaportaria);
            dados.saida = gate::dataComoVeio(primeira.dtsaidaportaria);
        }
    }
    co_return dados;
}

} // namespace dromik::controle_gate
