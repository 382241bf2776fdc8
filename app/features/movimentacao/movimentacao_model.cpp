/*
 * Hands each code passed to mover, with the id of the lot selected at that moment, to the
 * receiving API; the task returned gives that call's text answer.
 */
#include "movimentacao_model.h"

#include "api/api.h"
#include "api/api_recebimento.h"
#include "servicos.h"

namespace dromik {

MovimentacaoModel::MovimentacaoModel(QObject *parent)
    : MovimentacaoModel(Servicos::doProcesso(), parent)
{ }

MovimentacaoModel::MovimentacaoModel(const Servicos &servicos, QObject *parent)
    : MovimentacaoBase(servicos, parent)
{ }

QCoro::Task<QString> MovimentacaoModel::mover(Api &api, QString codigo)
{
    return api.recebimento().RealizarMovimentacao(std::move(codigo), selectedLote().id);
}

} // namespace dromik

#include "moc_movimentacao_model.cpp"
