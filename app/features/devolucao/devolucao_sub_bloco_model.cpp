/*
 * Plugs the sub-bay endpoints into the flow of DevolucaoBase: one lists the manual invoices to
 * choose from, the other returns the codes read. No state is kept here; the base owns the chosen
 * invoice, the reason and the codes.
 */
#include "devolucao_sub_bloco_model.h"

#include "api/api.h"
#include "api/api_nota_fiscal_manual.h"
#include "api/api_recebimento_sub_bloco.h"
#include "components/carga_e_envio/carregador_api.h"
#include "servicos.h"

namespace dromik {

DevolucaoSubBlocoModel::DevolucaoSubBlocoModel(QObject *parent)
    : DevolucaoSubBlocoModel(Servicos::doProcesso(), parent)
{ }

DevolucaoSubBlocoModel::DevolucaoSubBlocoModel(const Servicos &servicos, QObject *parent)
    : DevolucaoBase(servicos, parent)
{ }

QCoro::Task<QList<Nfmanual>> DevolucaoSubBlocoModel::carregarNFs(Api &api)
{
    return soALista(api.notaFiscalManual().CarregarNFSManuaisNaoFinalizadoSubVao());
}

QCoro::Task<QString> DevolucaoSubBlocoModel::devolver(Api &api, qint64 idNotaFiscal, QString observacao,
                                                      QString usuario, QStringList units)
{
    // The by-value arguments are moved on, since nothing here needs them once the task is
    // returned.
    return api.recebimentoSubBloco().putDevolucaoSubBloco(idNotaFiscal, std::move(observacao), std::move(usuario),
                                                          std::move(units));
}

} // namespace dromik

#include "moc_devolucao_sub_bloco_model.cpp"
