/*
 * Forwards each request of the interruption form and its model to the interruption calls of the
 * Api and hands back the answers unchanged. It caches nothing and catches nothing, so an exception
 * from a call reaches whoever awaits the task. The reads return their data, while the two sends
 * drop the HTTP response.
 */
#include "fonte_interrupcao_embarque_api.h"

#include "api/api.h"
#include "api/api_interrupcao_embarque.h"

namespace dromik {

// Only a reference is kept: the Api has to outlive this object and the tasks it has started.
FonteInterrupcaoEmbarqueApi::FonteInterrupcaoEmbarqueApi(Api &api)
    : m_api(api)
{ }

Api &FonteInterrupcaoEmbarqueApi::api() const
{
    return m_api;
}

QCoro::Task<QList<CausaInterrupcao>> FonteInterrupcaoEmbarqueApi::carregarCausas()
{
    co_return co_await api().interrupcaoEmbarque().carregarCausasInterrupcao();
}

QCoro::Task<QList<ViagemOperacaoSimplificada>> FonteInterrupcaoEmbarqueApi::carregarViagens()
{
    co_return co_await api().interrupcaoEmbarque().carregarViagensInterrupcao();
}

QCoro::Task<Vessel> FonteInterrupcaoEmbarqueApi::carregarNavio(qint64 idViagem)
{
    co_return co_await api().interrupcaoEmbarque().carregarNavioInterrupcao(idViagem);
}

QCoro::Task<std::optional<qint64>> FonteInterrupcaoEmbarqueApi::carregarIdApontamento(qint64 idViagem, qint64 idPorao)
{
    co_return co_await api().interrupcaoEmbarque().carregarIdApontamentoInterrupcao(idViagem, idPorao);
}

QCoro::Task<std::optional<FatoAberto>> FonteInterrupcaoEmbarqueApi::carregarFatoAberto(qint64 idApontamento)
{
    co_return co_await api().interrupcaoEmbarque().carregarFatoAbertoInterrupcao(idApontamento);
}

// A return without an exception is all the caller learns, and the form takes it as success.
// `pedido` comes by value, so it lives in this frame while the answer is pending.
QCoro::Task<> FonteInterrupcaoEmbarqueApi::iniciar(IniciarInterrupcaoRequest pedido)
{
    // The call made before the await: g++ 12 may destroy twice a temporary that lives across one.
    QCoro::Task<RespostaHttp> envio = api().interrupcaoEmbarque().iniciarInterrupcao(pedido);
    (void)co_await std::move(envio);
}

QCoro::Task<> FonteInterrupcaoEmbarqueApi::finalizar(FinalizarInterrupcaoRequest pedido)
{
    // Named before the await for the same reason as in iniciar; folding the two lines into one
    // would bring the temporary back.
    QCoro::Task<RespostaHttp> envio = api().interrupcaoEmbarque().finalizarInterrupcao(pedido);
    (void)co_await std::move(envio);
}

} // namespace dromik
