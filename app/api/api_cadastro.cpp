/*
 * Reads storage places from the registry service, each method being one GET to the base address
 * from m_api.wmsCadastroRead(). Ids become decimal text in the query, and the template argument of
 * listaOuVazia decides which record the reply is read as. That is why several methods send the
 * same request and differ only in result type. CarregarOcupacaoSubBlocos is the exception: it
 * sends, checks and parses by itself so that it can swallow errors quietly. There is no shared
 * state besides the m_api reference, which must stay valid while a task is waiting, and no order
 * of calls is needed.
 */
#include "api_cadastro.h"

#include "Interfaces/record/record_error.h"
#include "api.h"
#include "formas_de_chamada.h"
#include "utils/logging.h"

using namespace Qt::StringLiterals;

namespace dromik {

// Sends no filter, so any narrowing of the lots is up to the caller or to one of the filtered
// lookups below.
QCoro::Task<Carregado<QList<Lote>>> ApiCadastro::CarregarLotes()
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/Lote/GetTodos"_s);
    co_return co_await m_api.listaOuVazia<Lote>(std::move(req));
}

QCoro::Task<Carregado<QList<Lote>>> ApiCadastro::getLoteById(qint64 idLote)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/Lote/GetById"_s,
                                      {{u"idLote"_s, QString::number(idLote)}});
    co_return co_await m_api.listaOuVazia<Lote>(std::move(req));
}

QCoro::Task<Carregado<QList<Bloco>>> ApiCadastro::CarregarBlocos()
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/Bloco/GetTodos"_s);
    co_return co_await m_api.listaOuVazia<Bloco>(std::move(req));
}

QCoro::Task<Carregado<QList<Bloco>>> ApiCadastro::getBlocoById(qint64 idBloco)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/Bloco/GetById"_s,
                                      {{u"idBloco"_s, QString::number(idBloco)}});
    co_return co_await m_api.listaOuVazia<Bloco>(std::move(req));
}

QCoro::Task<Carregado<QList<Bloco>>> ApiCadastro::CarregarBlocoByTipoOperacaoExceptEmbarque()
{
    // The id sent is the type to leave out, not the one wanted.
    // CarregarLotesByTipoOperacaoExceptEmbarque sends the same fixed "2" for lots, so a change of
    // that id has to be made in both.
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/Bloco/GetByTipoOperacaoExceptId"_s,
                                      {{u"idTipoOperacao"_s, u"2"_s}});
    co_return co_await m_api.listaOuVazia<Bloco>(std::move(req));
}

QCoro::Task<Carregado<QList<Bloco>>> ApiCadastro::CarregarVaoPossuiCarga()
{
    // Query values are text, so the flag goes as the word "false" and not as a bool.
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/Bloco/VaoPossuiCarga"_s,
                                      {{u"hasAvaria"_s, u"false"_s}});
    co_return co_await m_api.listaOuVazia<Bloco>(std::move(req));
}

// Same address as CarregarVaoPossuiCarga with the flag turned to "true". The two names don't show
// the difference, so check the flag before replacing one call with the other.
QCoro::Task<Carregado<QList<Bloco>>> ApiCadastro::GetVaoPossuiCarga()
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/Bloco/VaoPossuiCarga"_s,
                                      {{u"hasAvaria"_s, u"true"_s}});
    co_return co_await m_api.listaOuVazia<Bloco>(std::move(req));
}

// Asks for the damaged side of one product's bays; GetVaoExcetoAvariaByFiltro takes the same id
// and asks another address for the rest.
QCoro::Task<Carregado<QList<Bloco>>> ApiCadastro::GetVaoAvariaByIdProduto(qint64 idProduto)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/Bloco/VaoAvariaByProduto"_s,
                                      {{u"idProduto"_s, QString::number(idProduto)}});
    co_return co_await m_api.listaOuVazia<Bloco>(std::move(req));
}

QCoro::Task<Carregado<QList<Bloco>>> ApiCadastro::GetVaoExcetoAvariaByFiltro(qint64 idProduto)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/Bloco/VaoExcetoAvariaByFiltro"_s,
                                      {{u"idProduto"_s, QString::number(idProduto)}});
    co_return co_await m_api.listaOuVazia<Bloco>(std::move(req));
}

// Only the case of the first letter sets this name apart from the method above, and C++ treats
// them as two functions. An edit to one must be repeated in the other to keep them equal.
QCoro::Task<Carregado<QList<Bloco>>> ApiCadastro::getVaoExcetoAvariaByFiltro(qint64 idProduto)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/Bloco/VaoExcetoAvariaByFiltro"_s,
                                      {{u"idProduto"_s, QString::number(idProduto)}});
    co_return co_await m_api.listaOuVazia<Bloco>(std::move(req));
}

QCoro::Task<Carregado<QList<Bloco>>> ApiCadastro::BlocosPossuiProdutoEstoque(qint64 idProduto)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/Bloco/BlocosPossuiProdutoEstoque"_s,
                                      {{u"idProduto"_s, QString::number(idProduto)}});
    co_return co_await m_api.listaOuVazia<Bloco>(std::move(req));
}

// Takes the id of the parent block, while the next two methods take the id of a sub-block. All are
// qint64, so the compiler won't notice the wrong kind of id.
QCoro::Task<Carregado<QList<Bloco>>> ApiCadastro::CarregarSubBlocosByBloco(qint64 idBloco)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/SubBloco/GetByBloco"_s,
                                      {{u"idBloco"_s, QString::number(idBloco)}});
    co_return co_await m_api.listaOuVazia<Bloco>(std::move(req));
}

// Keyed by the same idSubBloco as getSubBlocoById but sent to a different address, so the two are
// not interchangeable on the strength of their parameter.
QCoro::Task<Carregado<QList<Bloco>>> ApiCadastro::CarregarSubBlocosBySubBloco(qint64 idSubBloco)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/SubBloco/SubBlocoGetByIdSubBloco"_s,
                                      {{u"idSubBloco"_s, QString::number(idSubBloco)}});
    co_return co_await m_api.listaOuVazia<Bloco>(std::move(req));
}

QCoro::Task<Carregado<QList<Bloco>>> ApiCadastro::getSubBlocoById(qint64 idSubBloco)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/SubBloco/GetById"_s,
                                      {{u"idSubBloco"_s, QString::number(idSubBloco)}});
    co_return co_await m_api.listaOuVazia<Bloco>(std::move(req));
}

// With idVao 12 and idproduto 7 the query carries idVao=12 and idproduto=7. Both arguments are
// qint64, so swapping them compiles and asks about the wrong bay and product.
QCoro::Task<Carregado<QList<SubBlocoDestinoCargaSolta>>> ApiCadastro::CarregarSubVaoByBlocoByProduto(qint64 idVao,
                                                                                                     qint64 idproduto)
{
    Requisicao req
        = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/SubBloco/SubVaoByBlocoByProduto"_s,
                           {{u"idVao"_s, QString::number(idVao)}, {u"idproduto"_s, QString::number(idproduto)}});
    co_return co_await m_api.listaOuVazia<SubBlocoDestinoCargaSolta>(std::move(req));
}

// The request equals that of CarregarSubVaoByBlocoByProduto; only the record type read from the
// reply changes, here the general Bloco.
QCoro::Task<Carregado<QList<Bloco>>> ApiCadastro::CarregarSubVaoByBlocoByProdutos(qint64 idVao, qint64 idproduto)
{
    Requisicao req
        = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/SubBloco/SubVaoByBlocoByProduto"_s,
                           {{u"idVao"_s, QString::number(idVao)}, {u"idproduto"_s, QString::number(idproduto)}});
    co_return co_await m_api.listaOuVazia<Bloco>(std::move(req));
}

// The product key is spelled "idProduto" here, with a capital P. The spelling is part of the
// request, so confirm that the server takes both before merging this with the method above.
QCoro::Task<Carregado<QList<Bloco>>> ApiCadastro::CarregarSubBlocosByBlocoByProduto(qint64 idVao, qint64 idProduto)
{
    Requisicao req
        = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/SubBloco/SubVaoByBlocoByProduto"_s,
                           {{u"idVao"_s, QString::number(idVao)}, {u"idProduto"_s, QString::number(idProduto)}});
    co_return co_await m_api.listaOuVazia<Bloco>(std::move(req));
}

// Sends exactly what CarregarSubBlocosByBlocoByProduto sends, but reads each element as a
// SubVaoModel.
QCoro::Task<Carregado<QList<SubVaoModel>>> ApiCadastro::GetSubVaoByBlocoByProduto(qint64 idVao, qint64 idProduto)
{
    Requisicao req
        = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/SubBloco/SubVaoByBlocoByProduto"_s,
                           {{u"idVao"_s, QString::number(idVao)}, {u"idProduto"_s, QString::number(idProduto)}});
    co_return co_await m_api.listaOuVazia<SubVaoModel>(std::move(req));
}

// Shares its address and key with GetSubVaoPossuiCargaByVao. A change in the server's fields
// therefore touches two record types, AvariaCargaSoltas here and SubVaoModel there.
QCoro::Task<Carregado<QList<AvariaCargaSoltas>>> ApiCadastro::CarregarSubVaoPossuiCargaByVao(qint64 idVao)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/SubBloco/SubVaoPossuiCargaByVao"_s,
                                      {{u"idVao"_s, QString::number(idVao)}});
    co_return co_await m_api.listaOuVazia<AvariaCargaSoltas>(std::move(req));
}

QCoro::Task<Carregado<QList<SubVaoModel>>> ApiCadastro::GetSubVaoPossuiCargaByVao(qint64 idVao)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/SubBloco/SubVaoPossuiCargaByVao"_s,
                                      {{u"idVao"_s, QString::number(idVao)}});
    co_return co_await m_api.listaOuVazia<SubVaoModel>(std::move(req));
}

// The destination block comes first and the invoice id second; both are qint64, so the order at
// the call site is not checked. The keys are all lower case, unlike most in this class.
QCoro::Task<Carregado<QList<SubBlocoDestino>>> ApiCadastro::GetSubBlocosDestinoNF(qint64 idblocodestino, qint64 idnfxml)
{
    Requisicao req = m_api.requisicao(
        "GET", m_api.wmsCadastroRead(), u"/api/SubBloco/BlocosSubBlocosGetSubBlocos"_s,
        {{u"idblocodestino"_s, QString::number(idblocodestino)}, {u"idnfxml"_s, QString::number(idnfxml)}});
    co_return co_await m_api.listaOuVazia<SubBlocoDestino>(std::move(req));
}

QCoro::Task<Carregado<QList<OcupacaoSubVao>>> ApiCadastro::CarregarOcupacaoSubBlocos(qint64 idBloco)
{
    // The loading screens refresh it in the background: nothing of it may stop them.
    const auto invalida = [](const char *tipo) {
        // Logs at debug level only and names the kind of exception, not its message, so repeated
        // background refreshes leave little in the log.
        qCDebug(lcApi).noquote() << u"GetOcupacaoByBloco: resposta invalida ("_s + QString::fromLatin1(tipo) + u')';
    };
    // The block covers building the request, waiting for the reply and parsing it, so an exception
    // from any of these steps ends in the handlers below and not in the caller.
    try {
        Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/SubBloco/GetOcupacaoByBloco"_s,
                                          {{u"idBloco"_s, QString::number(idBloco)}});
        // The status is judged here instead of in listaOuVazia, which leaves this method in charge
        // of what is logged about a failure.
        const RespostaHttp r = co_await m_api.enviarSemRegistro(std::move(req));
        if (!r.sucesso()) {
            // With a reply the line shows its status, such as "GetOcupacaoByBloco: 503"; without
            // one there is no status to show, so the failure detail takes its place.
            qCDebug(lcApi).noquote() << u"GetOcupacaoByBloco: "_s
                    + (r.temResposta() ? QString::number(r.status) : r.detalheFalha);
            co_return Carregado<QList<OcupacaoSubVao>>::falha();
        }
        // Parsing stays inside the try: a body that can't be read as the list is reported by a
        // handler and becomes falha().
        co_return resposta::lista<OcupacaoSubVao>(r.corpo);
    } catch (const RespostaInvalida &) {
        // The specific handlers stand before the std::exception one, since handlers are tried in
        // order and a general one placed first would take whatever derives from it.
        invalida("RespostaInvalida");
    } catch (const RecordError &) {
        invalida("RecordError");
    } catch (const std::exception &) {
        // Catches the remaining standard exceptions, such as a failed allocation or an error from
        // the JSON library.
        invalida("std::exception");
    }
    // Reached only after a handler has run, because both ways through the try block return by
    // themselves. The caller gets the same falha() as for an error status.
    co_return Carregado<QList<OcupacaoSubVao>>::falha();
}

// The id is a sub-block's, not an invoice's, and the key is all lower case, unlike the
// "idSubBloco" sent by getSubBlocoById.
QCoro::Task<Carregado<QList<Nfxml>>> ApiCadastro::BlocosSubBlocosGetNotasByIdSubbloco(qint64 idsubbloco)
{
    Requisicao req
        = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/SubBloco/BlocosSubBlocosGetNotasByIdSubbloco"_s,
                           {{u"idsubbloco"_s, QString::number(idsubbloco)}});
    co_return co_await m_api.listaOuVazia<Nfxml>(std::move(req));
}

QCoro::Task<Carregado<QList<Lote>>> ApiCadastro::CarregarLoteByIdBloco(qint64 idBloco)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/Lote/GetByBloco"_s,
                                      {{u"idBloco"_s, QString::number(idBloco)}});
    co_return co_await m_api.listaOuVazia<Lote>(std::move(req));
}

// Looks lots up by product, where CarregarLoteByIdBloco does so by block. Both take a single
// qint64 and return the same type, so only the name guards against mixing them up.
QCoro::Task<Carregado<QList<Lote>>> ApiCadastro::getLoteByIdProduto(qint64 idProduto)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/Lote/GetLoteByIdProduto"_s,
                                      {{u"idProduto"_s, QString::number(idProduto)}});
    co_return co_await m_api.listaOuVazia<Lote>(std::move(req));
}

QCoro::Task<Carregado<QList<Lote>>> ApiCadastro::getLoteBySequenciaBloco()
{
    // The sequence is fixed text and no block id goes with it, so a caller that wants one block's
    // lots needs CarregarLoteByIdBloco.
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/Lote/GetBySequenciaBloco"_s,
                                      {{u"sequencia"_s, u"10"_s}});
    co_return co_await m_api.listaOuVazia<Lote>(std::move(req));
}

// The second argument is the section's sequence number, not its id, and it is sent under the key
// "sequenciaQuadra".
QCoro::Task<Carregado<QList<Lote>>> ApiCadastro::getLoteByBlocoBufferInQuadra(qint64 idBloco, qint64 sequenciaQuadra)
{
    Requisicao req = m_api.requisicao(
        "GET", m_api.wmsCadastroRead(), u"/api/Lote/LoteGetByBlocoQuadraBufferin"_s,
        {{u"idBloco"_s, QString::number(idBloco)}, {u"sequenciaQuadra"_s, QString::number(sequenciaQuadra)}});
    co_return co_await m_api.listaOuVazia<Lote>(std::move(req));
}

QCoro::Task<Carregado<QList<Lote>>> ApiCadastro::CarregarLotesByTipoOperacaoExceptEmbarque()
{
    // The lot counterpart of CarregarBlocoByTipoOperacaoExceptEmbarque, with the same excluded id
    // sent to the Lote address.
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/Lote/GetByTipoOperacaoExceptId"_s,
                                      {{u"idTipoOperacao"_s, u"2"_s}});
    co_return co_await m_api.listaOuVazia<Lote>(std::move(req));
}

QCoro::Task<Carregado<QList<QuadraByBloco>>> ApiCadastro::QuadraGetByBloco(qint64 idBloco)
{
    // The address ends in "GetByBlocoAutomacao", which the method's name doesn't show; search for
    // that text when matching this call with the server's routes.
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/Quadra/GetByBlocoAutomacao"_s,
                                      {{u"idBloco"_s, QString::number(idBloco)}});
    co_return co_await m_api.listaOuVazia<QuadraByBloco>(std::move(req));
}

} // namespace dromik
