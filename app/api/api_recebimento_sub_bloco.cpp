/*
 * Turns sub-bay receiving, reversals, returns and transfers into PUT requests to the receiving
 * service, and each reply into a single text. A method puts its record or its list of bar codes in
 * the body, then picks how the reply is read: Api::textoDeErro for a whole invoice and for
 * transfers, Api::textoDoServidor for returns and leftovers, formaTextoOuTextoDoErro for receiving
 * or reversing one unit. Nothing is kept between calls but the reference to Api, which must
 * outlive every running coroutine.
 */
#include "api_recebimento_sub_bloco.h"

#include "api.h"
#include "leitura_resposta.h"

using namespace Qt::StringLiterals;

namespace dromik {

QCoro::Task<QString> ApiRecebimentoSubBloco::formaTextoOuTextoDoErro(Requisicao requisicao) const
{
    const RespostaHttp r = co_await m_api.enviarSemRegistro(std::move(requisicao));
    // This test comes first because without a reply there is no status or body to judge. The
    // message goes back even when it is empty; no substitute text is added.
    if (!r.temResposta())
        co_return r.mensagemFalha;
    // The status picks the reader: a 200 goes through formaTexto, while a 400 goes through texto.
    co_return r.sucesso() ? resposta::formaTexto(r.corpo) : resposta::texto(r.corpo);
}

QCoro::Task<QString> ApiRecebimentoSubBloco::ReceberNota(RecebimentoSubBloco recebimento)
{
    Requisicao req
        = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(), u"/api/DromikRecebimentoSubBloco/ReceberNotaFiscal"_s, {},
                           corpo::objeto(recebimento.toJson()));
    co_return co_await m_api.textoDeErro(std::move(req));
}

// This record is written by corpo::registro, whereas ReceberNota calls its type's own toJson and
// wraps the result with corpo::objeto. The choice follows the type being sent, so changing a
// parameter's type may mean changing the helper too.
QCoro::Task<QString> ApiRecebimentoSubBloco::ColetarRecebimentoUnitario(RecebimentoUnitarioDTO recebimento)
{
    Requisicao req
        = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(), u"/api/DromikRecebimentoSubBloco/RecebimentoUnitario"_s,
                           {}, corpo::registro(recebimento));
    co_return co_await formaTextoOuTextoDoErro(std::move(req));
}

QCoro::Task<QString> ApiRecebimentoSubBloco::putEstornoUnitario(EstornoUnitario estorno)
{
    Requisicao req
        = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(), u"/api/DromikRecebimentoSubBloco/EstornoUnitario"_s, {},
                           corpo::registro(estorno));
    co_return co_await formaTextoOuTextoDoErro(std::move(req));
}

// Differs from putDevolucaoSubbloco only by the capital B, yet takes other arguments and calls
// another path.
QCoro::Task<QString> ApiRecebimentoSubBloco::putDevolucaoSubBloco(qint64 idNotaFiscal, QString observacao,
                                                                  QString usuario, QStringList units)
{
    // The invoice, the note and the user travel in the query; only the bar codes fill the body. An
    // empty list is sent like any other, as nothing is checked before the call.
    Requisicao req = m_api.requisicao(
        "PUT", m_api.wmsRecebimentoCrud(), u"/api/DromikRecebimentoSubBloco/SaidasUnits"_s,
        {{u"idNotaFiscal"_s, QString::number(idNotaFiscal)}, {u"observacao"_s, observacao}, {u"usuario"_s, usuario}},
        corpo::lista(units));
    co_return co_await m_api.textoDoServidor(std::move(req));
}

QCoro::Task<QString> ApiRecebimentoSubBloco::putDevolucaoSubblocoSequencia(DevolucaoSubBlocoSequencia devolucao)
{
    Requisicao req = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(),
                                      u"/api/DromikRecebimentoSubBloco/ColetarDevolucaoSubBlocoSequencia"_s, {},
                                      corpo::registro(devolucao));
    co_return co_await m_api.textoDoServidor(std::move(req));
}

QCoro::Task<QString> ApiRecebimentoSubBloco::putDevolucaoSubbloco(DromikDevolucaoQuantidadeSubBlocoModel devolucao)
{
    Requisicao req = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(),
                                      u"/api/DromikRecebimentoSubBloco/ColetarDevolucaoSubBloco"_s, {},
                                      corpo::objeto(devolucao.toJson()));
    co_return co_await m_api.textoDoServidor(std::move(req));
}

QCoro::Task<QString> ApiRecebimentoSubBloco::putColetaSobraSubBloco(DevolucaoColetaSubBloco coleta)
{
    Requisicao req
        = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(), u"/api/DromikRecebimentoSubBloco/ColetarSaldoSubBloco"_s,
                           {}, corpo::objeto(coleta.toJson()));
    co_return co_await m_api.textoDoServidor(std::move(req));
}

// The three transfers take the same record type and differ only in their path, so the path alone
// tells the service how much to move. Calling the wrong one compiles without complaint.
QCoro::Task<QString> ApiRecebimentoSubBloco::TransferirUnits(request::MovimentacaoSubBloco movimentacao)
{
    // "Tranferir" is part of the address sent, here and in TransferirUnit, while TransferirNF uses
    // "Transferir". Respelling the string would call a different route.
    Requisicao req = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(),
                                      u"/api/DromikRecebimentoSubBloco/TranferirUnitsSubBloco"_s, {},
                                      corpo::objeto(movimentacao.toJson()));
    co_return co_await m_api.textoDeErro(std::move(req));
}

QCoro::Task<QString> ApiRecebimentoSubBloco::TransferirUnit(request::MovimentacaoSubBloco movimentacao)
{
    Requisicao req
        = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(), u"/api/DromikRecebimentoSubBloco/TranferirUnitSubBloco"_s,
                           {}, corpo::objeto(movimentacao.toJson()));
    co_return co_await m_api.textoDeErro(std::move(req));
}

QCoro::Task<QString> ApiRecebimentoSubBloco::TransferirNF(request::MovimentacaoSubBloco movimentacao)
{
    Requisicao req = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(),
                                      u"/api/DromikRecebimentoSubBloco/TransferirUnitsByNotaFiscalSubBloco"_s, {},
                                      corpo::objeto(movimentacao.toJson()));
    co_return co_await m_api.textoDeErro(std::move(req));
}

} // namespace dromik
