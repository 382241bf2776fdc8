#pragma once

#include "Interfaces/agendamento.h"
#include "Interfaces/entrada_saida.h"
#include "Interfaces/nfxml.h"
#include "Interfaces/unit.h"
#include "Interfaces/viagem.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

// What the gate control screen looks up of a trip's vehicle once its invoices are known.

namespace dromik {

class Api;

namespace controle_gate {

// The cargo operation over all of a trip's invoices; `notasCompletas` only when the invoices' type counts it.
struct TemposOperacao {
    QString inicio;
    QString fim;
    std::optional<bool> notasCompletas;
};

// What a trip's lookups found, put in place at once when all of them answered.
struct DadosVeiculo {
    Agendamento agendamento;
    EntradaSaida entradaSaida;
    QString motorista;
    TemposOperacao tempos;
    QString entrada;
    QString saida;
};

// Start and end over all invoices, their units given in the invoices' order; throws on a date it cannot read.
[[nodiscard]] TemposOperacao temposOperacao(const QList<Nfxml> &nfs, const QList<QList<UnitsNF>> &units);

// The schedule, driver, units and passage of the trip of these invoices (at least one); what it found so far
// once `guarda` says the trip is no longer the one chosen.
[[nodiscard]] QCoro::Task<DadosVeiculo> buscarVeiculo(Api *api, Viagem viagem, QList<Nfxml> nfs, GuardaResposta guarda);

} // namespace controle_gate

} // namespace dromik
