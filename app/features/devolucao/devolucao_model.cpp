/*
 * Supplies the two requests that DevolucaoBase leaves to its screens: the list of unfinished
 * manual invoices and the return of the codes read. The reading, checking and confirming stay in
 * the base.
 */
#include "devolucao_model.h"

#include "api/api.h"
#include "api/api_nota_fiscal_manual.h"
#include "api/api_recebimento.h"
#include "components/carga_e_envio/carregador_api.h"
#include "servicos.h"

namespace dromik {

DevolucaoModel::DevolucaoModel(QObject *parent)
    : DevolucaoModel(Servicos::doProcesso(), parent)
{ }

DevolucaoModel::DevolucaoModel(const Servicos &servicos, QObject *parent)
    : DevolucaoBase(servicos, parent)
{ }

QCoro::Task<QList<Nfmanual>> DevolucaoModel::carregarNFs(Api &api)
{
    return soALista(api.notaFiscalManual().CarregarNFSManuaisNaoFinalizado());
}

QCoro::Task<QString> DevolucaoModel::devolver(Api &api, qint64 idNotaFiscal, QString observacao, QString usuario,
                                              QStringList units)
{
    // Hands back the endpoint's task without awaiting it, so no code here runs after the answer.
    return api.recebimento().putDevolucao(idNotaFiscal, std::move(observacao), std::move(usuario), std::move(units));
}

} // namespace dromik

#include "moc_devolucao_model.cpp"
