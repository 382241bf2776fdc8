/*
 * Turns the calls of the scheduling service into typed results, each method being one request to
 * the base address from m_api.agendamentoUrl(). Plain list reads hand the request to listaOuVazia,
 * while three reads await enviar and judge the reply themselves, because their failures or empty
 * replies need their own handling. The writes serialise or spell out a record and give back the
 * server's text. The methods don't call one another and share nothing but the m_api reference, so
 * they may run in any order, but the Api must outlive a task still waiting.
 */
#include "api_agendamento.h"

#include "api.h"
#include "formas_de_chamada.h"
#include "regras_status.h"
#include "utils/logging.h"

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// A 204, or a success with no body at all, has no record: the method's empty one stands for it.
template<class R> R registroOuVazio(const RespostaHttp &r)
{
    // The null test on r.corpo must stay before the dereference that follows it. A body holding
    // the JSON literal null counts as empty too. Building from an empty object lets the record's
    // own fromMap settle the absent fields. Check for success before calling: a failed reply
    // without a body would come out as an empty record here.
    if (regra::semConteudo(r) || !r.corpo || r.corpo->is_null())
        return R::fromMap(Json::object());
    return resposta::registro<R>(r.corpo);
}

} // namespace

// The texts are taken by value so that they live in the coroutine frame; references could dangle
// once the task suspends.
QCoro::Task<Carregado<QList<Agendamento>>> ApiAgendamento::getAgendamento(QString placa, QString documento)
{
    Requisicao req
        = m_api.requisicao("GET", m_api.agendamentoUrl(), u"/api/AgendamentoVeiculo/agendamentoVeiculoGetByParams"_s,
                           {{u"placa"_s, placa}, {u"documento"_s, documento}});
    co_return co_await m_api.listaOuVazia<Agendamento>(std::move(req));
}

// Sends the same two keys as getAgendamento to another address and reads the same record type, so
// callers can handle both results alike.
QCoro::Task<Carregado<QList<Agendamento>>> ApiAgendamento::getAgendamentoCargaSolta(QString placa, QString documento)
{
    Requisicao req = m_api.requisicao("GET", m_api.agendamentoUrl(),
                                      u"/api/AgendamentoVeiculo/agendamentoVeiculoCargaSoltaGetByParams"_s,
                                      {{u"placa"_s, placa}, {u"documento"_s, documento}});
    co_return co_await m_api.listaOuVazia<Agendamento>(std::move(req));
}

// The id is glued to the path, with no "/" or key between them.
QCoro::Task<Carregado<QList<AgendamentoPessoa>>> ApiAgendamento::getAgendamentoPessoa(qint64 idpessoa)
{
    // For idpessoa 57 the path ends in "pessoaGetById57". The id is therefore part of the path and
    // no query parameters are passed.
    Requisicao req
        = m_api.requisicao("GET", m_api.agendamentoUrl(), u"/api/Pessoa/pessoaGetById"_s + QString::number(idpessoa));
    co_return co_await m_api.listaOuVazia<AgendamentoPessoa>(std::move(req));
}

QCoro::Task<Carregado<QList<EntradaSaida>>> ApiAgendamento::getEntradaSaidaByTicket(qint64 agendamentoId)
{
    Requisicao req = m_api.requisicao("GET", m_api.agendamentoUrl(), u"/api/EntradaSaida/entradaSaidaGetByTicket"_s,
                                      {{u"agendamentoId"_s, QString::number(agendamentoId)}});
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    // Failure leaves here as falha(), before the body is read, so an error body is never parsed as
    // a list of passages.
    if (!r.sucesso())
        co_return Carregado<QList<EntradaSaida>>::falha();
    co_return resposta::lista<EntradaSaida>(r.corpo);
}

// The result is a bare record with no Carregado around it, so an exception is the only way to tell
// the caller that the call failed.
QCoro::Task<EntradaSaida> ApiAgendamento::entradaSaidaGetLastByIdAgendamento(qint64 idAgendamentoVeiculo)
{
    Requisicao req
        = m_api.requisicao("GET", m_api.agendamentoUrl(), u"/api/EntradaSaida/EntradaSaidaGetLastByIdAgendamento"_s,
                           {{u"idAgendamentoVeiculo"_s, QString::number(idAgendamentoVeiculo)}});
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    // An error body is no passage: the caller must not take one for "none yet".
    if (!r.temResposta())
        throw RespostaInvalida("EntradaSaidaGetLastByIdAgendamento: no response: " + r.detalheFalha.toStdString());
    // Tested after temResposta, since a status means something only once a reply has arrived. A
    // 500, for example, raises "status 500, the error body is not a passage".
    if (!r.sucesso())
        throw RespostaInvalida("EntradaSaidaGetLastByIdAgendamento: status " + std::to_string(r.status)
                               + ", the error body is not a passage");
    // Only successes get this far, so an empty passage here does mean that the server had none to
    // give.
    co_return registroOuVazio<EntradaSaida>(r);
}

QCoro::Task<Carregado<EventosGateResumo>> ApiAgendamento::entradaSaidaGetUltimoEventoGate(qint64 idAgendamento)
{
    Requisicao req
        = m_api.requisicao("GET", m_api.agendamentoUrl(), u"/api/OcrAutomatico/EventosGateGetUltimoByAgendamento"_s,
                           {{u"idAgendamento"_s, QString::number(idAgendamento)}});
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    // Unlike entradaSaidaGetLastByIdAgendamento, a failed call is returned as falha() and not
    // thrown, with a missing reply and an error status treated alike.
    if (!r.sucesso())
        co_return Carregado<EventosGateResumo>::falha();
    co_return registroOuVazio<EventosGateResumo>(r);
}

QCoro::Task<Carregado<QList<EntradaSaidaGeorreferenciamento>>> ApiAgendamento::getEntradaSaidaGeorreferenciamento()
{
    Requisicao req = m_api.requisicao("GET", m_api.agendamentoUrl(),
                                      u"/api/EntradaSaida/EntradaSaidaGetInfoGeorreferenciamento"_s);
    co_return co_await m_api.listaOuVazia<EntradaSaidaGeorreferenciamento>(std::move(req));
}

// A passage travels as an array of one object.
QCoro::Task<QString> ApiAgendamento::postEntradaSaida(EntradaSaida entradaSaida)
{
    // Serialised once, so the text logged and the bytes sent are the same.
    const QByteArray body = corpo::registroEmColchetes(entradaSaida);
    qCInfo(lcApi).noquote() << "postEntradaSaida" << body;
    // The empty braces fill the query parameter slot, so that the record goes in as the body.
    Requisicao req = m_api.requisicao("POST", m_api.agendamentoUrl(), u"/api/EntradaSaida/entradaSaidaAdd"_s, {}, body);
    co_return co_await m_api.textoDoServidor(std::move(req));
}

// Differs from postEntradaSaida in verb, path and log label; the one-object array is the same, so
// a change to the body's shape concerns both.
QCoro::Task<QString> ApiAgendamento::putEntradaSaida(EntradaSaida entradaSaida)
{
    const QByteArray body = corpo::registroEmColchetes(entradaSaida);
    qCInfo(lcApi).noquote() << "putEntradaSaida" << body;
    Requisicao req = m_api.requisicao("PUT", m_api.agendamentoUrl(), u"/api/EntradaSaida/entradaSaidaUpd"_s, {}, body);
    co_return co_await m_api.textoDoServidor(std::move(req));
}

// The event travels only in the query; its JSON text is logged for the developer and not sent.
QCoro::Task<QString> ApiAgendamento::putControleGate(ControleGateInterface controleGate)
{
    qCInfo(lcApi).noquote() << "putControleGate" << corpo::registroEmColchetes(controleGate);
    // No body argument is given. A field added to ControleGateInterface reaches the server only if
    // it is also listed here, with numbers turned into text first.
    Requisicao req
        = m_api.requisicao("PUT", m_api.agendamentoUrl(), u"/api/OcrAutomatico/GateInOutCargaSolta"_s,
                           {{u"placa"_s, controleGate.placa},
                            {u"gateInOut"_s, QString::number(controleGate.gateInOut)},
                            {u"dataGateInOut"_s, controleGate.dataGateInOut},
                            {u"idgeorreferenciamento"_s, QString::number(controleGate.idgeorreferenciamento)}});
    co_return co_await m_api.textoDoServidor(std::move(req));
}

} // namespace dromik
