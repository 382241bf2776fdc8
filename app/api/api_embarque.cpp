/*
 * Fetches the lists the loading screens show, one GET per call, and reads each reply into records
 * or plain numbers. Most lookups only build the request and leave sending, failure and reading to
 * m_api.listaOuVazia. The others send with m_api.enviar and test sucesso() themselves, because
 * their elements need a reader of their own, the session user's key decides the result type, or
 * the reply is logged first. A failed request comes back as a value, while a successful reply of
 * the wrong shape is raised by the local readers, so callers have to be ready for both.
 */
#include "api_embarque.h"

#include "api.h"
#include "formas_de_chamada.h"
#include "utils/logging.h"

#include <string>
#include <string_view>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// Each element of a list reply through `ler`, in reply order; a reply that is no list is raised.
template<class T, class Ler> QList<T> cadaElemento(const Corpo &corpo, Ler ler)
{
    // A missing body must be ruled out before is_array() is called on it. The reply [] is a valid
    // list with no elements and passes; an object or a JSON null does not.
    if (!corpo || !corpo->is_array())
        throw RespostaInvalida(std::string("expected a list, got ") + resposta::tipoDe(corpo));
    QList<T> items;
    items.reserve(qsizetype(corpo->size()));
    // Elements are converted one by one into a local list, so an exception from `ler` on any of
    // them discards the whole reply instead of handing out a part of it.
    for (const Json &element : *corpo)
        items.push_back(ler(element));
    return items;
}

QList<qint64> numeros(const Corpo &corpo, std::string_view chave)
{
    // The lambda copies the string_view, not the characters, so the text behind `chave` must live
    // through the call. The callers pass literals such as "porao", which last for the whole
    // program.
    return cadaElemento<qint64>(corpo, [chave](const Json &item) { return numeroDoItem(item, chave); });
}

// The key is asked after the reply, of the session user of that moment; a failure asks nothing.
template<class R>
ResumosOuNumeros<R> resumosOuNumeros(const Api &api, const RespostaHttp &r, const QString &recurso,
                                     std::string_view chave)
{
    // This picks the numbers alternative of the variant, the same one a user without the key gets.
    // An empty list of numbers can therefore mean a failed call as well as a reply with no
    // elements.
    if (!r.sucesso())
        return QList<qint64>{};
    // The kind of the result follows the key and not the content: for a user with the key, a
    // successful reply [] still gives a QList<R>, only with nothing in it.
    if (api.verificarRecursoUsuario(recurso))
        return resposta::lista<R>(r.corpo);
    return numeros(r.corpo, chave);
}

QString id(qint64 value)
{
    return QString::number(value);
}

} // namespace

QCoro::Task<Carregado<QList<EmbarqueOperacao>>> ApiEmbarque::CarregarEmbarques()
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsEmbarqueRead(), u"/api/Embarque/GetAllEmbarqueOperacao"_s);
    co_return co_await m_api.listaOuVazia<EmbarqueOperacao>(std::move(req));
}

QCoro::Task<Carregado<QList<EmbarqueOperacao>>> ApiEmbarque::CarregarEmbarqueOperacaoCargaSolta()
{
    // GetAllEmbarqueOperacaoCargaSolta below asks for the same address and differs only in the
    // record type, so a change to the path has to be made in both.
    Requisicao req
        = m_api.requisicao("GET", m_api.wmsEmbarqueRead(), u"/api/Embarque/GetAllEmbarqueOperacaoCargaSolta"_s);
    co_return co_await m_api.listaOuVazia<EmbarqueOperacao>(std::move(req));
}

QCoro::Task<Carregado<QList<carga_solta::EmbarqueOperacaoCargaSolta>>> ApiEmbarque::GetAllEmbarqueOperacaoCargaSolta()
{
    Requisicao req
        = m_api.requisicao("GET", m_api.wmsEmbarqueRead(), u"/api/Embarque/GetAllEmbarqueOperacaoCargaSolta"_s);
    co_return co_await m_api.listaOuVazia<carga_solta::EmbarqueOperacaoCargaSolta>(std::move(req));
}

QCoro::Task<Carregado<QList<qint64>>> ApiEmbarque::GetEmbarqueItemPoroes(qint64 idEmbarque)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsEmbarqueRead(),
                                      u"/api/ItensEmbarque/GetEmbarqueItemPoroes/"_s + id(idEmbarque));
    // The request is sent here rather than through listaOuVazia because every element must pass
    // through numeroDoItem with the key "porao", which happens in numeros.
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    // falha() marks the result as failed, which keeps a broken call apart from a loading operation
    // that has no holds. Testing first also keeps numeros from raising over the body of an error
    // reply.
    if (!r.sucesso())
        co_return Carregado<QList<qint64>>::falha();
    co_return numeros(r.corpo, "porao");
}

QCoro::Task<ResumosOuNumeros<PoraoInfo>> ApiEmbarque::GetEmbarqueItemPoroesInfo(qint64 idEmbarque)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsEmbarqueRead(),
                                      u"/api/ItensEmbarque/GetEmbarqueItemPoroes/"_s + id(idEmbarque));
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    // The reply is passed on whole, failed or not, since resumosOuNumeros tests sucesso() itself
    // before it looks at the user's key.
    co_return resumosOuNumeros<PoraoInfo>(m_api, r, u"func-adicionar-sigla-terno"_s, "porao");
}

QCoro::Task<Carregado<QList<qint64>>> ApiEmbarque::GetEmbarqueItemTiers(qint64 idEmbarque, qint64 porao)
{
    // GetEmbarqueItemTiersInfo builds this same path. The order is idEmbarque, then porao: 12 and
    // 3 end in /12/3, and as both are qint64 the compiler would not notice a swap.
    Requisicao req
        = m_api.requisicao("GET", m_api.wmsEmbarqueRead(),
                           u"/api/ItensEmbarque/GetEmbarqueItemTiers/"_s + id(idEmbarque) + u'/' + id(porao));
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    if (!r.sucesso())
        co_return Carregado<QList<qint64>>::falha();
    co_return numeros(r.corpo, "tier");
}

QCoro::Task<ResumosOuNumeros<TierInfo>> ApiEmbarque::GetEmbarqueItemTiersInfo(qint64 idEmbarque, qint64 porao)
{
    Requisicao req
        = m_api.requisicao("GET", m_api.wmsEmbarqueRead(),
                           u"/api/ItensEmbarque/GetEmbarqueItemTiers/"_s + id(idEmbarque) + u'/' + id(porao));
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    co_return resumosOuNumeros<TierInfo>(m_api, r, u"func-buscar-tiers-porao-embarque"_s, "tier");
}

QCoro::Task<Carregado<QList<ItemEmbarque>>> ApiEmbarque::getSequenciasByIdEmbarque(qint64 idEmbarque)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsEmbarqueRead(), u"/api/ItensEmbarque/"_s + id(idEmbarque));
    co_return co_await m_api.listaOuVazia<ItemEmbarque>(std::move(req));
}

QCoro::Task<Carregado<QList<ItemEmbarque>>> ApiEmbarque::GetItemsEmbarquePoraoTier(qint64 idEmbarque, qint64 porao,
                                                                                   qint64 tier)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsEmbarqueRead(),
                                      u"/api/ItensEmbarque/GetItemsEmbarquePoraoTier/"_s + id(idEmbarque) + u'/'
                                          + id(porao) + u'/' + id(tier));
    co_return co_await m_api.listaOuVazia<ItemEmbarque>(std::move(req));
}

QCoro::Task<Carregado<QList<ItemEmbarque>>> ApiEmbarque::GetItemsEmbarquePendentesPorao(qint64 idEmbarque, qint64 porao)
{
    // Pending and read items of a hold come from two addresses with the same arguments; only the
    // path segment before the ids separates this lookup from GetItemsEmbarqueLidosPorao.
    Requisicao req
        = m_api.requisicao("GET", m_api.wmsEmbarqueRead(),
                           u"/api/ItensEmbarque/GetItemsEmbarquePendentesPorao/"_s + id(idEmbarque) + u'/' + id(porao));
    co_return co_await m_api.listaOuVazia<ItemEmbarque>(std::move(req));
}

QCoro::Task<Carregado<QList<ItemEmbarque>>> ApiEmbarque::GetItemsEmbarqueLidosPorao(qint64 idEmbarque, qint64 porao)
{
    Requisicao req
        = m_api.requisicao("GET", m_api.wmsEmbarqueRead(),
                           u"/api/ItensEmbarque/GetItemsEmbarqueLidosPorao/"_s + id(idEmbarque) + u'/' + id(porao));
    co_return co_await m_api.listaOuVazia<ItemEmbarque>(std::move(req));
}

QCoro::Task<Carregado<QList<Unit>>> ApiEmbarque::UnitsItemEmbarque(qint64 idItemEmbarque)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsEmbarqueRead(),
                                      u"/api/ItensEmbarque/GetUnitsItemEmbarque/"_s + id(idItemEmbarque));
    co_return co_await m_api.listaOuVazia<Unit>(std::move(req));
}

QCoro::Task<Carregado<QList<RemessaSimplificada>>> ApiEmbarque::CarregarRemessaDromik(qint64 IdSequencia)
{
    Requisicao req
        = m_api.requisicao("GET", m_api.planejadorUrl(), u"/api/CadastroRemessa/cadastroRemessaGetTodosDromik"_s,
                           {{u"IdSequencia"_s, id(IdSequencia)}});
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    if (!r.sucesso())
        co_return Carregado<QList<RemessaSimplificada>>::falha();
    co_return cadaElemento<RemessaSimplificada>(r.corpo, [](const Json &element) {
        // The check comes before fromJson so that a stray value is reported by its type. For a
        // reply like [{}, 5] the first element is read, the 5 is raised, and no shipment is
        // returned.
        if (!element.is_object())
            throw RespostaInvalida(std::string("expected a list of objects, found ") + resposta::tipoDe(element));
        return RemessaSimplificada::fromJson(element);
    });
}

QCoro::Task<Carregado<QList<SeqPlanner>>> ApiEmbarque::GetSequenciaPlanner(qint64 iditem)
{
    // The id is glued to the literal, with no separator.
    Requisicao req = m_api.requisicao("GET", m_api.planejadorUrl(),
                                      u"/api/CadastroSequencia/cadastroSequenciaGetById"_s + id(iditem));
    // This is the one call here that passes true as the second argument, and the sequence lookup
    // is also the one for which the header announces an ApiException on a 401. With id 15 the path
    // ends in cadastroSequenciaGetById15.
    co_return co_await m_api.listaOuVazia<SeqPlanner>(std::move(req), true);
}

QCoro::Task<Carregado<QList<Porto>>> ApiEmbarque::getAllPortos()
{
    Requisicao req = m_api.requisicao("GET", m_api.planejadorUrl(), u"/api/CadastroPorto/cadastroPortoGetTodos"_s);
    co_return co_await m_api.listaOuVazia<Porto>(std::move(req));
}

QCoro::Task<Carregado<QList<Terno>>> ApiEmbarque::CarregarTernos()
{
    // The gangs, their tasks and the equipment are plain reads, yet they are served from the
    // wmsEmbarqueCrud address, unlike the holds, tiers and items, which use wmsEmbarqueRead.
    Requisicao req = m_api.requisicao("GET", m_api.wmsEmbarqueCrud(), u"/api/ConsultaTernoPlanner/GetCadastroTernos"_s);
    co_return co_await m_api.listaOuVazia<Terno>(std::move(req));
}

QCoro::Task<Carregado<QList<TarefaTerno>>> ApiEmbarque::getTarefasAtivasTernoByIdTerno(qint64 idTerno)
{
    // The service's address holds a blank before the query; it goes out as %20.
    Requisicao req
        = m_api.requisicao("GET", m_api.wmsEmbarqueCrud(), u"/api/TarefasTerno/GetTarefasAtivasTernoByIdTerno "_s,
                           {{u"idTerno"_s, id(idTerno)}});
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    if (!r.sucesso())
        co_return Carregado<QList<TarefaTerno>>::falha();
    // The log line is written before the list is read, so it is still there when resposta::lista
    // raises over an unexpected reply.
    qCInfo(lcApi).noquote() << "GetTarefasAtivasTernoByIdTerno" << resposta::formaTexto(r.corpo);
    co_return resposta::lista<TarefaTerno>(r.corpo);
}

QCoro::Task<Carregado<QList<Equipamento>>> ApiEmbarque::CarregarEquipamentos()
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsEmbarqueCrud(), u"/api/EmbarqueAutomatico/GetEquipamentos"_s);
    co_return co_await m_api.listaOuVazia<Equipamento>(std::move(req));
}

QCoro::Task<Carregado<QList<PlacasSemirreboqueEmbarque>>> ApiEmbarque::GetPlacasSemirreboqueByData()
{
    // The only lookup here that goes to the scheduling service, so it depends on agendamentoUrl
    // and on none of the loading or planner addresses.
    Requisicao req = m_api.requisicao("GET", m_api.agendamentoUrl(),
                                      u"/api/AgendamentoVeiculoZunda/agendamentoVeiculoGetPlacasValidasByDate"_s);
    co_return co_await m_api.listaOuVazia<PlacasSemirreboqueEmbarque>(std::move(req));
}

} // namespace dromik
