#pragma once

#include "Interfaces/interrupcao_embarque.h"
#include "Interfaces/vessel.h"
#include "Interfaces/viagem_operacao_simplificada.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>

#include <optional>

namespace dromik {

class Api;

// Where the interruption model gets its data: the interruption calls of the planner service, their
// failures passed on as they are.
class FonteInterrupcaoEmbarqueApi
{
public:
    explicit FonteInterrupcaoEmbarqueApi(Api &api);

    [[nodiscard]] QCoro::Task<QList<CausaInterrupcao>> carregarCausas();
    [[nodiscard]] QCoro::Task<QList<ViagemOperacaoSimplificada>> carregarViagens();
    [[nodiscard]] QCoro::Task<Vessel> carregarNavio(qint64 idViagem);
    [[nodiscard]] QCoro::Task<std::optional<qint64>> carregarIdApontamento(qint64 idViagem, qint64 idPorao);
    [[nodiscard]] QCoro::Task<std::optional<FatoAberto>> carregarFatoAberto(qint64 idApontamento);
    [[nodiscard]] QCoro::Task<> iniciar(IniciarInterrupcaoRequest pedido);
    [[nodiscard]] QCoro::Task<> finalizar(FinalizarInterrupcaoRequest pedido);

private:
    [[nodiscard]] Api &api() const;

    Api &m_api;
};

} // namespace dromik
