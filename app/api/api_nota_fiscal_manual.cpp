/*
 * Reads manual invoices, and the units of one of them, from the receiving read service. Each call
 * is a GET whose reply listaOuVazia turns into a list of records. The three invoice lists take no
 * argument and differ only in their address, so the choice of invoices is the service's and
 * nothing is filtered here.
 */
#include "api_nota_fiscal_manual.h"

#include "api.h"
#include "formas_de_chamada.h"

using namespace Qt::StringLiterals;

namespace dromik {

QCoro::Task<Carregado<QList<Nfmanual>>> ApiNotaFiscalManual::CarregarNFSManuais()
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/NotaFiscalManual"_s);
    co_return co_await m_api.listaOuVazia<Nfmanual>(std::move(req));
}

QCoro::Task<Carregado<QList<Nfmanual>>> ApiNotaFiscalManual::CarregarNFSManuaisNaoFinalizado()
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(),
                                      u"/api/NotaFiscalManual/NotaFiscalGetTodosNaoFinalizado"_s);
    co_return co_await m_api.listaOuVazia<Nfmanual>(std::move(req));
}

QCoro::Task<Carregado<QList<Nfmanual>>> ApiNotaFiscalManual::CarregarNFSManuaisNaoFinalizadoSubVao()
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(),
                                      u"/api/NotaFiscalManual/NotaFiscalGetTodosNaoFinalizadoSubVao"_s);
    co_return co_await m_api.listaOuVazia<Nfmanual>(std::move(req));
}

// The invoice id goes into the query as decimal text, and the elements are read as Unit, not as
// the Nfmanual of the other lists.
QCoro::Task<Carregado<QList<Unit>>> ApiNotaFiscalManual::CarregarUnitsNFManual(qint64 idNota)
{
    Requisicao req
        = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/NotaFiscalManual/NotaFiscalGetUnitByIdNota"_s,
                           {{u"idNota"_s, QString::number(idNota)}});
    co_return co_await m_api.listaOuVazia<Unit>(std::move(req));
}

} // namespace dromik
