#include "api_ticket_agendamento.h"

#include "Interfaces/lazy_load_ticket_agendamento.h"
#include "api.h"
#include "formas_de_chamada.h"

using namespace Qt::StringLiterals;

namespace dromik {

QCoro::Task<Carregado<QList<TicketAgendamento>>> ApiTicketAgendamento::getTicketAgendamentos(QString search,
                                                                                             qint64 index)
{
    Requisicao req = m_api.requisicao(
        "GET", m_api.agendamentoUrl(), u"/api/AgendamentoVeiculo/GetAgendamentoSentidoGateInGateOutLazyLoad"_s,
        {{u"index"_s, QString::number(index)}, {u"size"_s, u"10"_s}, {u"search"_s, search}});
    co_return co_await m_api.neutroAposUmSegundo<QList<TicketAgendamento>>(
        std::move(req), [](const Corpo &corpo) { return resposta::registro<LazyLoad>(corpo).data; }, {});
}

QCoro::Task<Carregado<std::optional<GerarTicketAgendamento>>>
ApiTicketAgendamento::getGerarTicketAgendamento(qint64 idagendamento)
{
    Requisicao req = m_api.requisicao("GET", m_api.agendamentoUrl(), u"/api/AgendamentoVeiculo/GerarTicket"_s,
                                      {{u"idagendamento"_s, QString::number(idagendamento)}});
    co_return co_await m_api.neutroAposUmSegundo<std::optional<GerarTicketAgendamento>>(
        std::move(req),
        [](const Corpo &corpo) { return std::optional(resposta::registro<GerarTicketAgendamento>(corpo)); },
        std::nullopt);
}

} // namespace dromik
