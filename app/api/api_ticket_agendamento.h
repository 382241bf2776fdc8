#pragma once

#include "Interfaces/gerar_ticket.h"
#include "Interfaces/ticket_agendamento.h"
#include "utils/carregado.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace dromik {

class Api;

// The weighing tickets of the scheduling service (controller AgendamentoVeiculo): the schedules that went
// through gate-in and gate-out, a page at a time, and the ticket data of one. Both only read, and any failure
// gives the empty value one second later. Made and owned by Api (Api::ticketAgendamento()).
class ApiTicketAgendamento
{
public:
    explicit ApiTicketAgendamento(Api &api)
        : m_api(api)
    { }

    // One page of 10 schedules matching the search text; whether more pages exist is not passed on.
    [[nodiscard]] QCoro::Task<Carregado<QList<TicketAgendamento>>> getTicketAgendamentos(QString search, qint64 index);
    [[nodiscard]] QCoro::Task<Carregado<std::optional<GerarTicketAgendamento>>>
    getGerarTicketAgendamento(qint64 idagendamento);

private:
    Api &m_api;
};

} // namespace dromik
