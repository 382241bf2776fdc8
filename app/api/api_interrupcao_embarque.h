#pragma once

#include "Interfaces/interrupcao_embarque.h"
#include "Interfaces/vessel.h"
#include "Interfaces/viagem_operacao_simplificada.h"
#include "http_client.h"

#include <QCoroTask>
#include <QList>

#include <optional>

namespace dromik {

class Api;

// The loading interruption calls of the planner service: the causes, the trips in operation, a trip's vessel,
// the loading record of a trip's hold and the interruption open on it, and the start and end of an
// interruption. Every failed request raises FalhaApiInterrupcao; a reply of the wrong shape raises its own
// error. Made and owned by Api (Api::interrupcaoEmbarque()).
class ApiInterrupcaoEmbarque
{
public:
    explicit ApiInterrupcaoEmbarque(Api &api)
        : m_api(api)
    { }

    [[nodiscard]] QCoro::Task<QList<CausaInterrupcao>> carregarCausasInterrupcao();
    [[nodiscard]] QCoro::Task<QList<ViagemOperacaoSimplificada>> carregarViagensInterrupcao();
    [[nodiscard]] QCoro::Task<Vessel> carregarNavioInterrupcao(qint64 idViagem);
    // Nothing when the hold has no loading record: no content, or an id of 0.
    [[nodiscard]] QCoro::Task<std::optional<qint64>> carregarIdApontamentoInterrupcao(qint64 idViagem, qint64 idPorao);
    // Nothing when no interruption is open.
    [[nodiscard]] QCoro::Task<std::optional<FatoAberto>> carregarFatoAbertoInterrupcao(qint64 idApontamento);
    // The reply, unread: a call that returns has succeeded.
    [[nodiscard]] QCoro::Task<RespostaHttp> iniciarInterrupcao(IniciarInterrupcaoRequest pedido);
    [[nodiscard]] QCoro::Task<RespostaHttp> finalizarInterrupcao(FinalizarInterrupcaoRequest pedido);

private:
    Api &m_api;
};

} // namespace dromik
