/*
 * Reads gate appointments from the scheduling service, either a searched slice of the list or the
 * ticket of one appointment. Both methods pair a request with a reader that turns the body into
 * the result, and hand the two to neutroAposUmSegundo together with a neutral value: an empty list
 * or no ticket.
 */
#include "api_ticket_agendamento.h"

#include "Interfaces/lazy_load_ticket_agendamento.h"
#include "api.h"
#include "formas_de_chamada.h"

using namespace Qt::StringLiterals;

namespace dromik {

QCoro::Task<Carregado<QList<TicketAgendamento>>> ApiTicketAgendamento::getTicketAgendamentos(QString search,
                                                                                             qint64 index)
{
    // The size is fixed at 10 and `index` is sent unchanged, so the caller moves it forward to
    // load more.
    Requisicao req = m_api.requisicao(
        "GET", m_api.agendamentoUrl(), u"/api/AgendamentoVeiculo/GetAgendamentoSentidoGateInGateOutLazyLoad"_s,
        {{u"index"_s, QString::number(index)}, {u"size"_s, u"10"_s}, {u"search"_s, search}});
    // The list arrives inside a LazyLoad record. Only its `data` is kept, so other fields of that
    // record do not reach the caller.
    std::function<QList<TicketAgendamento>(const Corpo &)> ler
        = [](const Corpo &corpo) { return resposta::registro<LazyLoad>(corpo).data; };
    QCoro::Task<Carregado<QList<TicketAgendamento>>> tarefa
        = m_api.neutroAposUmSegundo<QList<TicketAgendamento>>(std::move(req), std::move(ler), {});
    co_return co_await std::move(tarefa);
}

QCoro::Task<Carregado<std::optional<GerarTicketAgendamento>>>
ApiTicketAgendamento::getGerarTicketAgendamento(qint64 idagendamento)
{
    Requisicao req = m_api.requisicao("GET", m_api.agendamentoUrl(), u"/api/AgendamentoVeiculo/GerarTicket"_s,
                                      {{u"idagendamento"_s, QString::number(idagendamento)}});
    // The record is wrapped in an optional so that the reader's type matches the neutral
    // std::nullopt: a ticket that was read holds a value, and the neutral result holds none.
    std::function<std::optional<GerarTicketAgendamento>(const Corpo &)> ler
        = [](const Corpo &corpo) { return std::optional(resposta::registro<GerarTicketAgendamento>(corpo)); };
    QCoro::Task<Carregado<std::optional<GerarTicketAgendamento>>> tarefa
        = m_api.neutroAposUmSegundo<std::optional<GerarTicketAgendamento>>(std::move(req), std::move(ler),
                                                                           std::nullopt);
    co_return co_await std::move(tarefa);
}

} // namespace dromik
