/*
 * Fills in the two hooks of the base: the move request, with the lot and block chosen at the
 * moment of the call, and the test that opens reading without a lot.
 */
#include "movimentacao_brask_model.h"

#include "api/api.h"
#include "api/api_recebimento.h"
#include "servicos.h"

namespace dromik {

MovimentacaoBraskModel::MovimentacaoBraskModel(QObject *parent)
    : MovimentacaoBraskModel(Servicos::doProcesso(), parent)
{ }

MovimentacaoBraskModel::MovimentacaoBraskModel(const Servicos &servicos, QObject *parent)
    : MovimentacaoBase(servicos, parent)
{ }

QCoro::Task<QString> MovimentacaoBraskModel::mover(Api &api, QString codigo)
{
    // With no lot chosen in a heap area, the lot id sent is 0.
    return api.recebimento().RealizarMovimentacaoBrask(std::move(codigo), selectedLote().id, selectedBloco().id);
}

bool MovimentacaoBraskModel::lerSemLote() const
{
    // A heap area; a block without the mark is none.
    return selectedBloco().isheaparea.value_or(0) == 1;
}

} // namespace dromik

#include "moc_movimentacao_brask_model.cpp"
