/*
 * Serves planned receiving at gate-in: paged pickers of customers, plates and invoices, the
 * sub-bay suggestions for an invoice, and the confirmation. The pickers turn the caller's offset
 * and size into a page number through pagina() and add their filters to that query. The
 * confirmation reads its reply itself, because its caller needs a clear yes or no together with a
 * text.
 */
#include "api_planejamento_controle.h"

#include "api.h"
#include "formas_de_chamada.h"
#include "localization/tr3.h"

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// "pagina" counts from 1; a picker that gives no page size gets 20.
Consulta pagina(qint64 offset, qint64 size)
{
    // The division below needs a size of at least 1, so zero and negative sizes are replaced
    // first.
    const qint64 tamanho = size < 1 ? 20 : size;
    // Whole division: offset 40 with size 20 gives page 3, and offset 45 gives page 3 as well,
    // which repeats five items already shown. The offset should therefore be a multiple of the
    // page size.
    return {{u"pagina"_s, QString::number(offset / tamanho + 1)}, {u"size"_s, QString::number(tamanho)}};
}

// A function rather than a constant, so that the language is chosen when the failure happens.
QString erroConfirmacao()
{
    return tr3(u"Erro ao confirmar recebimento planejado"_s, u"Error al confirmar la recepción planificada"_s,
               u"Error confirming planned receipt"_s);
}

} // namespace

QCoro::Task<Carregado<QList<ClienteNotaPendente>>>
ApiPlanejamentoControle::CarregarClientesNotasPendentes(QString input, qint64 offset, qint64 size)
{
    Requisicao req
        = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/PlanejamentoControle/clientesnotaspendentes"_s);
    req.mapaConsulta = pagina(offset, size) << qMakePair(u"input"_s, input);
    co_return co_await m_api.listaPaginadaOuVazia<ClienteNotaPendente>(std::move(req), false);
}

QCoro::Task<Carregado<QList<PlacaNotaPendente>>>
ApiPlanejamentoControle::CarregarPlacasNotasPendentes(qint64 idcliente, QString input, qint64 offset, qint64 size)
{
    Requisicao req
        = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/PlanejamentoControle/placasnotaspendentes"_s);
    // The query is put together in order: customer, page, size, then the typed text, which is sent
    // even when empty.
    req.mapaConsulta = Consulta{{u"idcliente"_s, QString::number(idcliente)}} << pagina(offset, size)
                                                                              << qMakePair(u"input"_s, input);
    co_return co_await m_api.listaPaginadaOuVazia<PlacaNotaPendente>(std::move(req), false);
}

QCoro::Task<Carregado<QList<NfPlanejadaGateIn>>>
ApiPlanejamentoControle::CarregarNfPlanejadasGateIn(qint64 idcliente, QString placa, QString input, qint64 offset,
                                                    qint64 size)
{
    Requisicao req
        = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/PlanejamentoControle/nfplanejadasgatein"_s);
    req.mapaConsulta = pagina(offset, size)
        << qMakePair(u"input"_s, input) << qMakePair(u"idcliente"_s, QString::number(idcliente));
    // Only the plate is optional; customer and typed text go with every request.
    if (!placa.isEmpty())
        req.mapaConsulta << qMakePair(u"placa"_s, placa);
    co_return co_await m_api.listaPaginadaOuVazia<NfPlanejadaGateIn>(std::move(req), true);
}

QCoro::Task<Carregado<QList<SugestaoSubVao>>> ApiPlanejamentoControle::CarregarSugestaoSubVao(qint64 idnfxml)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/PlanejamentoControle/SugestaoSubVao"_s);
    req.mapaConsulta = {{u"idnfxml"_s, QString::number(idnfxml)}};
    co_return co_await m_api.listaOuVazia<SugestaoSubVao>(std::move(req));
}

// Success is decided by the status alone, never by the text. The result carries the server's text
// on success and a reason, never a blank one, otherwise.
QCoro::Task<ConfirmacaoRecebimentoPlanejado>
ApiPlanejamentoControle::ConfirmarRecebimentoPlanejado(qint64 idnfxml, qint64 idsubvao, qint64 qtd)
{
    Json body = Json::object();
    body["idsubvao"] = idsubvao;
    body["idnfxml"] = idnfxml;
    body["qtd"] = qtd;
    // A write, although on the read service.
    Requisicao req
        = m_api.requisicao("POST", m_api.wmsRecebimentoRead(),
                           u"/api/PlanejamentoControle/ConfirmarRecebimentoPlanejado"_s, {}, corpo::objeto(body));
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    if (r.sucesso()) {
        // A success whose body is absent or is not a string, such as a number or an object, still
        // counts as confirmed, with an empty text.
        const bool texto = r.corpo && r.corpo->is_string();
        co_return ConfirmacaoRecebimentoPlanejado{.confirmado = true,
                                                  .texto = texto ? resposta::texto(r.corpo) : QString()};
    }
    // A refusal always says something, so that it never shows as a blank message.
    const QString motivo = r.temResposta() ? (r.corpo ? resposta::textoJson(r.corpo) : QString()) : r.mensagemFalha;
    // The reason is the error body, or the transport's failure message when no reply came. If that
    // is empty, as with a 400 without a body, the general message takes its place.
    co_return ConfirmacaoRecebimentoPlanejado{.confirmado = false,
                                              .texto = motivo.isEmpty() ? erroConfirmacao() : motivo};
}

} // namespace dromik
