/*
 * Fetches from the planner service what the interruption screen needs and sends the start and end
 * of an interruption. Every request goes through requisicaoOuFalha, so the lines after the await
 * run only for a successful reply and have just its shape to deal with. The lookups build on each
 * other: a trip and a hold give the loading record's id, and that id gives the interruption open
 * on it.
 */
#include "api_interrupcao_embarque.h"

#include "api.h"
#include "formas_de_chamada.h"

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// The id of a loading record reply: an object's "id", a number or null (0); 0 for any other reply.
qint64 idDoApontamento(const Corpo &corpo)
{
    // A reply with no object in it counts as no record rather than as an error, so it ends as 0.
    if (!corpo || !corpo->is_object())
        return 0;
    const auto id = corpo->find("id");
    if (id == corpo->end() || id->is_null())
        return 0;
    // An id of another type, such as the text "7", raises. Returning 0 for it would tell the
    // caller that the hold has no loading record.
    if (!id->is_number())
        throw RespostaInvalida(std::string("expected a number as the id, got ") + resposta::tipoDe(Corpo(*id)));
    return record::rule::truncatedInteger(*id);
}

} // namespace

QCoro::Task<QList<CausaInterrupcao>> ApiInterrupcaoEmbarque::carregarCausasInterrupcao()
{
    Requisicao req = m_api.requisicao("GET", m_api.planejadorUrl(), u"/api/CadastroCausa/cadastroCausaGetTodos"_s);
    const RespostaHttp r = co_await m_api.requisicaoOuFalha<FalhaApiInterrupcao>(std::move(req));
    co_return resposta::lista<CausaInterrupcao>(r.corpo);
}

QCoro::Task<QList<ViagemOperacaoSimplificada>> ApiInterrupcaoEmbarque::carregarViagensInterrupcao()
{
    Requisicao req
        = m_api.requisicao("GET", m_api.planejadorUrl(), u"/api/CadastroViagem/GetViagemPeriodoOperacaoSimplificado"_s);
    const RespostaHttp r = co_await m_api.requisicaoOuFalha<FalhaApiInterrupcao>(std::move(req));
    co_return resposta::lista<ViagemOperacaoSimplificada>(r.corpo);
}

// Trip 15 asks for a path ending in cadastroVesselGetByViagem15; a "/" added before the number
// would make it another route.
QCoro::Task<Vessel> ApiInterrupcaoEmbarque::carregarNavioInterrupcao(qint64 idViagem)
{
    // The id follows the literal with no "/" between.
    Requisicao req = m_api.requisicao("GET", m_api.planejadorUrl(),
                                      u"/api/CadastroVessel/cadastroVesselGetByViagem"_s + QString::number(idViagem));
    const RespostaHttp r = co_await m_api.requisicaoOuFalha<FalhaApiInterrupcao>(std::move(req));
    co_return resposta::registro<Vessel>(r.corpo);
}

// Turns the 0 of idDoApontamento into nothing, so that a caller never goes on to ask for the open
// interruption of record 0.
QCoro::Task<std::optional<qint64>> ApiInterrupcaoEmbarque::carregarIdApontamentoInterrupcao(qint64 idViagem,
                                                                                            qint64 idPorao)
{
    Requisicao req = m_api.requisicao("GET", m_api.planejadorUrl(), u"/api/CadastroApontamento/idViagemPorao"_s);
    req.mapaConsulta = {{u"idviagem"_s, QString::number(idViagem)}, {u"idporao"_s, QString::number(idPorao)}};
    const RespostaHttp r = co_await m_api.requisicaoOuFalha<FalhaApiInterrupcao>(std::move(req));
    const qint64 id = idDoApontamento(r.corpo);
    if (r.status == 204 || id == 0)
        co_return std::nullopt;
    co_return id;
}

// Takes the id found by carregarIdApontamentoInterrupcao. A reply without a body means nothing is
// open; with one, FatoAberto::tentarDeMap decides whether it describes an open interruption.
QCoro::Task<std::optional<FatoAberto>> ApiInterrupcaoEmbarque::carregarFatoAbertoInterrupcao(qint64 idApontamento)
{
    Requisicao req = m_api.requisicao("GET", m_api.planejadorUrl(), u"/api/CadastroFatos/GetByIdApontamento"_s);
    req.mapaConsulta = {{u"idapontamento"_s, QString::number(idApontamento)}};
    const RespostaHttp r = co_await m_api.requisicaoOuFalha<FalhaApiInterrupcao>(std::move(req));
    co_return r.corpo ? FatoAberto::tentarDeMap(*r.corpo) : std::nullopt;
}

// The body is the map the request type builds itself. A refusal arrives as FalhaApiInterrupcao, so
// the caller must catch it and need not test the status.
QCoro::Task<RespostaHttp> ApiInterrupcaoEmbarque::iniciarInterrupcao(IniciarInterrupcaoRequest pedido)
{
    Requisicao req = m_api.requisicao("POST", m_api.planejadorUrl(), u"/api/CadastroFatos/IniciarParalisacaoFato"_s, {},
                                      corpo::objeto(pedido.toMap()));
    co_return co_await m_api.requisicaoOuFalha<FalhaApiInterrupcao>(std::move(req));
}

// Works as the start does, with its own request type and route.
QCoro::Task<RespostaHttp> ApiInterrupcaoEmbarque::finalizarInterrupcao(FinalizarInterrupcaoRequest pedido)
{
    Requisicao req = m_api.requisicao("POST", m_api.planejadorUrl(), u"/api/CadastroFatos/FinalizarParalisacaoFato"_s,
                                      {}, corpo::objeto(pedido.toMap()));
    co_return co_await m_api.requisicaoOuFalha<FalhaApiInterrupcao>(std::move(req));
}

} // namespace dromik
