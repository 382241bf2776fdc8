/*
 * Turns the tally's reads and writes into HTTP requests, and their replies into models, text or
 * raw responses. The coroutines build a Requisicao through m_api, with GETs going to the
 * wmsRecebimentoRead base and POSTs and PUTs to wmsRecebimentoCrud, then either hand it to one of
 * Api's shared call forms or await enviar and sort the outcome themselves. That choice fixes how a
 * failure reaches the caller: as a failed Carregado, an ApiException, a text or the response
 * itself. The Api reference is the only state, so the methods need no order among themselves, but
 * Api must outlive every pending task.
 */
#include "api_tally.h"

#include "api.h"
#include "formas_de_chamada.h"
#include "itens_da_resposta.h"
#include "localization/app_localizations.h"

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// The text of a write whose error response reaches the caller as text: the reply's readable form on
// success, the error response read as text, the failure's message (or nothing) without a reply.
QString textoDaEscrita(const RespostaHttp &r)
{
    // A response that yields no text becomes a null QString, so the caller cannot tell "no text"
    // from an empty text.
    return Api::textoDaResposta(r).value_or(QString());
}

// A map written as the one element of an array.
QByteArray mapaEmColchetes(const Json &mapa)
{
    // The brackets are added around the finished dump, so a map dumped as {"id":7} is sent as
    // [{"id":7}]. With one element there is no separator to handle.
    return '[' + QByteArray::fromStdString(wire::dump(mapa)) + ']';
}

// The prompt shown before a reason is chosen. The locale name must match exactly: "es" gives
// Spanish, while a name with a region such as "pt_BR" would fall through to English like any other
// language.
QString pedidoDeMotivo(const AppLocalizations &textos)
{
    const QString idioma = textos.localeName();
    if (idioma == u"pt")
        return u"SELECIONE UM MOTIVO"_s;
    if (idioma == u"es")
        return u"SELECCIONE UN MOTIVO"_s;
    return u"SELECT A REASON"_s;
}

} // namespace

// Tests the reply first, then the body, then its shape, since is_object() can be asked only of a
// body that is there. Success and error statuses take the same path, so the text alone does not
// tell the caller which one it was.
std::optional<QString> ApiTally::textoDaRespostaCompleta(const RespostaHttp &r)
{
    // An empty failure message is turned into nullopt, so this branch never hands out an empty
    // string as if it were a message.
    if (!r.temResposta())
        return r.mensagemFalha.isEmpty() ? std::nullopt : std::optional(r.mensagemFalha);
    // Without a body there is no text, never the word null.
    if (!r.corpo)
        return std::nullopt;
    // Only an object keeps its JSON form; an array goes through formaTexto along with strings,
    // numbers and null.
    if (r.corpo->is_object())
        return resposta::textoJson(r.corpo);
    return resposta::formaTexto(r.corpo);
}

QCoro::Task<Carregado<QList<ViagemTallyModel>>> ApiTally::getViagens(qint64 idmodal)
{
    // Query values travel as text, so the mode is written in decimal: 3 is sent as idmodal=3.
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Viagem/ViagemGetByModal"_s,
                                      {{u"idmodal"_s, QString::number(idmodal)}});
    co_return co_await m_api.listaOuVazia<ViagemTallyModel>(std::move(req));
}

// The id is part of the path here, not a query value: 42 asks for /api/Viagem/42. The result is
// still a list, so the caller picks the element and handles an empty one.
QCoro::Task<Carregado<QList<ViagemTallyModel>>> ApiTally::getViagembyID(qint64 idViagem)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Viagem/"_s + QString::number(idViagem));
    co_return co_await m_api.listaOuVazia<ViagemTallyModel>(std::move(req));
}

// Only the trip id is sent. Which invoices count as being without a berthing is settled by the
// service, and nothing is filtered here.
QCoro::Task<Carregado<QList<NfxmlTallyViagemModel>>> ApiTally::getVagoes(qint64 idviagem)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Nfxml/GetNfxmlSemEncosteByIdViagem"_s,
                                      {{u"idviagem"_s, QString::number(idviagem)}});
    co_return co_await m_api.listaOuVazia<NfxmlTallyViagemModel>(std::move(req));
}

QCoro::Task<Carregado<QList<EncosteModel>>> ApiTally::getEncostes(qint64 idviagem)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Encoste/GetEncosteByViagem"_s,
                                      {{u"idviagem"_s, QString::number(idviagem)}});
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    // A failed call is reported as such, so that it is not mistaken for a trip without berthings,
    // which is a successful empty list. The tally needs the difference before it opens a first
    // berthing.
    if (!r.sucesso())
        co_return Carregado<QList<EncosteModel>>::falha();
    // No sorting is done here, because callers take the last element as the current berthing.
    co_return resposta::lista<EncosteModel>(r.corpo);
}

// The exception is raised inside the coroutine, so it surfaces where the caller awaits the task,
// not where the method is called. A caller that never awaits it would not learn of the failure.
QCoro::Task<RespostaHttp> ApiTally::postAddEncoste(CreateEncosteModel encoste)
{
    Requisicao req
        = m_api.requisicao("POST", m_api.wmsRecebimentoCrud(), u"/api/Encoste"_s, {}, mapaEmColchetes(encoste.toMap()));
    RespostaHttp r = co_await m_api.enviar(std::move(req));
    // The message is empty when the failure carries no text, so a handler should not count on
    // having something to show.
    if (!r.sucesso())
        throw ApiException(Api::textoDaResposta(r).value_or(QString()));
    co_return r;
}

// Sends to the same path as postAddEncoste, with PUT instead of POST, but does not throw on an
// error status: the caller has to check sucesso() on the response it gets.
QCoro::Task<RespostaHttp> ApiTally::putUpdateEncoste(EncosteModel encoste)
{
    Requisicao req
        = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(), u"/api/Encoste"_s, {}, mapaEmColchetes(encoste.toMap()));
    co_return co_await m_api.respostaBruta(std::move(req));
}

// The body comes from toMapFimOperacao, not from the general map of the trip, so a field added to
// the model reaches this write only if that map includes it. Success and failure both come back as
// plain text, which the caller has to tell apart.
QCoro::Task<QString> ApiTally::setDataOperacao(ViagemTallyModel viagem)
{
    Requisicao req = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(), u"/api/Viagem/ViagemOperacaoUpd"_s, {},
                                      mapaEmColchetes(viagem.toMapFimOperacao()));
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    co_return textoDaEscrita(r);
}

QCoro::Task<Carregado<std::optional<PosicionamentoModel>>> ApiTally::getRecentDataPosicionamento(QString id)
{
    // The query key is "id" here but "idViagem" in getRecentParalisacao and getRecentDescarga, so
    // a request copied between them needs its key changed too.
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(),
                                      u"/api/Posicionamento/PosicionamentoGetRecentByIdViagem"_s, {{u"id"_s, id}});
    co_return co_await m_api.registroOuNulo<PosicionamentoModel>(std::move(req), false);
}

QCoro::Task<QString> ApiTally::postPosicionamentoModel(PosicionamentoModel posicionamento)
{
    Requisicao req = m_api.requisicao("POST", m_api.wmsRecebimentoCrud(), u"/api/Posicionamento"_s, {},
                                      corpo::registroEmColchetes(posicionamento));
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    // This test must come before textoDaEscrita, which would give the failure's own message.
    // Without a reply the caller gets the fixed "Erro." and that message is dropped; an error
    // status still goes on to the server's text.
    if (!r.temResposta())
        co_return u"Erro."_s;
    co_return textoDaEscrita(r);
}

QCoro::Task<Carregado<QList<ItemDropdown>>> ApiTally::getMotivosParalisacao(const AppLocalizations &textos)
{
    // Taken before the call: the caller's catalogue need not outlive it.
    const QString pedido = pedidoDeMotivo(textos);
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(),
                                      u"/api/MotivoParalisacao/MotivoParalisacaoGetTodosTally"_s);
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    // Leaving before the prompt is added keeps a failed call from looking like a list that merely
    // has no reasons.
    if (!r.sucesso())
        co_return Carregado<QList<ItemDropdown>>::falha();
    // The prompt takes index 0 with an empty value, so a selection without a value means that no
    // reason was chosen. Two reasons from the service give three items.
    QList<ItemDropdown> itens{ItemDropdown{.valor = {}, .rotulo = pedido}};
    // The lambda supplies the label alone; the item's value is set by resposta::itens.
    itens += resposta::itens<MotivoParalisacaoModel>(
        r.corpo, [](const MotivoParalisacaoModel &m) { return std::optional(m.descricao); });
    co_return itens;
}

QCoro::Task<Carregado<std::optional<ParalisacaoGetModel>>> ApiTally::getRecentParalisacao(QString idViagem)
{
    Requisicao req
        = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Paralisacao/ParalisacaoGetRecentByIdViagem"_s,
                           {{u"idViagem"_s, idViagem}});
    co_return co_await m_api.registroOuNulo<ParalisacaoGetModel>(std::move(req), false);
}

QCoro::Task<RespostaHttp> ApiTally::postParalisacaoModel(ParalisacaoPostModel paralisacao)
{
    Requisicao req = m_api.requisicao("POST", m_api.wmsRecebimentoCrud(), u"/api/Paralisacao"_s, {},
                                      corpo::registroEmColchetes(paralisacao));
    co_return co_await m_api.respostaBruta(std::move(req));
}

// Takes the same record type that getRecentParalisacao gives, so a stoppage that was read can be
// changed, for instance given its end, and sent back.
QCoro::Task<RespostaHttp> ApiTally::putParalisacaoModelGet(ParalisacaoGetModel paralisacao)
{
    Requisicao req = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(), u"/api/Paralisacao"_s, {},
                                      corpo::registroEmColchetes(paralisacao));
    co_return co_await m_api.respostaBruta(std::move(req));
}

// Same record and same body as postParalisacaoModel. Only the path differs, so what makes the
// stoppage simultaneous is decided by the service, not by a field set here.
QCoro::Task<RespostaHttp> ApiTally::postParalisacaoSimultaneaModel(ParalisacaoPostModel paralisacao)
{
    Requisicao req
        = m_api.requisicao("POST", m_api.wmsRecebimentoCrud(), u"/api/Paralisacao/ParalisacaoAddSimultanea"_s, {},
                           corpo::registroEmColchetes(paralisacao));
    co_return co_await m_api.respostaBruta(std::move(req));
}

QCoro::Task<Carregado<QList<MotivoParalisacaoModel>>> ApiTally::getParalisacaoByOperacional()
{
    // The "_operacional" key keeps its leading underscore, and its value is the same fixed "S"
    // that getRecentParalisacaoByOperacional sends. The two should change together, or the screen
    // would pair reasons and stoppages of different kinds.
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(),
                                      u"/api/MotivoParalisacao/MotivoParalisacaoGetByOperacional"_s,
                                      {{u"_operacional"_s, u"S"_s}});
    co_return co_await m_api.listaOuVazia<MotivoParalisacaoModel>(std::move(req));
}

QCoro::Task<Carregado<QList<ParalisacaoGetModel>>> ApiTally::getRecentParalisacaoByOperacional(qint64 idViagem,
                                                                                               qint64 idNfxml)
{
    // The three values narrow the search together: trip 12 and invoice 34 are sent as
    // _operacional=S, idViagem=12 and idNfxml=34.
    Requisicao req
        = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Paralisacao/ParalisacaoGetByOperacional"_s,
                           {{u"_operacional"_s, u"S"_s},
                            {u"idViagem"_s, QString::number(idViagem)},
                            {u"idNfxml"_s, QString::number(idNfxml)}});
    co_return co_await m_api.listaOuVazia<ParalisacaoGetModel>(std::move(req));
}

// Shares its request with postDescarga and postDescargaProdutividade, so a change to the path or
// body belongs in all three. The result is a plain list without a failed state: the exception is
// the only sign of failure, and an empty list still means that the call succeeded.
QCoro::Task<QList<DescargaModelPost>> ApiTally::addDescarga(DescargaModelPost descarga)
{
    Requisicao req = m_api.requisicao("POST", m_api.wmsRecebimentoCrud(), u"/api/Descarga"_s, {},
                                      corpo::registroEmColchetes(descarga));
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    if (!r.sucesso())
        throw ApiException(Api::textoDaResposta(r).value_or(QString()));
    // One discharge is sent but a list is read, so the caller should not assume exactly one
    // element.
    co_return resposta::lista<DescargaModelPost>(r.corpo);
}

// Does not throw on an error status, unlike addDescarga: the caller must look at the response
// before it treats the discharge as started.
QCoro::Task<RespostaHttp> ApiTally::postDescarga(DescargaModelPost descarga)
{
    Requisicao req = m_api.requisicao("POST", m_api.wmsRecebimentoCrud(), u"/api/Descarga"_s, {},
                                      corpo::registroEmColchetes(descarga));
    co_return co_await m_api.respostaBruta(std::move(req));
}

QCoro::Task<QString> ApiTally::postDescargaProdutividade(DescargaModelPost descarga)
{
    Requisicao req = m_api.requisicao("POST", m_api.wmsRecebimentoCrud(), u"/api/Descarga"_s, {},
                                      corpo::registroEmColchetes(descarga));
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    co_return textoDaEscrita(r);
}

QCoro::Task<Carregado<std::optional<DescargaModel>>> ApiTally::getRecentDescarga(qint64 idViagem)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Descarga/DescargaGetRecentByIdViagem"_s,
                                      {{u"idViagem"_s, QString::number(idViagem)}});
    co_return co_await m_api.registroOuNulo<DescargaModel>(std::move(req), false);
}

// Takes DescargaModel, the type getRecentDescarga reads, and not the DescargaModelPost of the
// three posts.
QCoro::Task<RespostaHttp> ApiTally::updDescarga(DescargaModel descarga)
{
    Requisicao req = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(), u"/api/Descarga"_s, {},
                                      corpo::registroEmColchetes(descarga));
    co_return co_await m_api.respostaBruta(std::move(req));
}

QCoro::Task<QString> ApiTally::ViagemPortariaUpdPreDescarga(qint64 idviagem, QString predescarga, QString usuario)
{
    // The one write here without a body: all three values go in the query string. It therefore
    // reads its outcome with textoDoServidor and has no record to wrap in brackets.
    Requisicao req = m_api.requisicao(
        "PUT", m_api.wmsRecebimentoCrud(), u"/api/Viagem/ViagemPortariaUpdPreDescarga"_s,
        {{u"idviagem"_s, QString::number(idviagem)}, {u"predescarga"_s, predescarga}, {u"usuario"_s, usuario}});
    co_return co_await m_api.textoDoServidor(std::move(req));
}

// The reply is read as a list although a single id is asked for, so an unknown driver can show as
// an empty list.
QCoro::Task<Carregado<QList<Motorista>>> ApiTally::getMotoristaById(qint64 id)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsRecebimentoRead(), u"/api/Motorista/MotoristaById"_s,
                                      {{u"id"_s, QString::number(id)}});
    co_return co_await m_api.listaOuVazia<Motorista>(std::move(req));
}

} // namespace dromik
