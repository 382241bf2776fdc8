/*
 * Builds one HTTP request per dispatch call, awaits it and turns the JSON body into typed values.
 * The path is the same throughout: m_api.requisicao takes the method, service address and path,
 * the query or a JSON body carries further arguments, requisicaoOuFalha sends it, and a reader
 * from resposta, LoteVano or the local numeros takes the body. A failed request leaves by
 * exception at the co_await, so the reading code after it deals with successful replies alone.
 * Nothing is kept between calls; they share only the Api behind m_api, which must outlive every
 * task still running.
 */
#include "api_despacho.h"

#include "Interfaces/porao_info.h"
#include "api.h"
#include "formas_de_chamada.h"

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

// A hold- or tier-number reply: an array whose elements numeroDoItem reads under `key`.
QList<qint64> numeros(const Corpo &corpo, std::string_view key)
{
    // The missing body is tested first, since is_array() would otherwise dereference nothing. An
    // empty array passes and gives an empty list, whereas an object, a JSON null or no body is
    // raised, so a caller can take an empty list as a real answer.
    if (!corpo || !corpo->is_array())
        throw RespostaInvalida(std::string("expected a list, got ") + resposta::tipoDe(corpo));
    QList<qint64> list;
    list.reserve(qsizetype(corpo->size()));
    // The list stays local until the end: if numeroDoItem raises on the third of five items, the
    // two numbers already read are dropped with it.
    for (const Json &item : *corpo)
        list.push_back(numeroDoItem(item, key));
    return list;
}

QString numero(qint64 value)
{
    // QString::number ignores the locale, so 1234567 becomes "1234567" with no group separators
    // and can go straight into a path or query.
    return QString::number(value);
}

} // namespace

QCoro::Task<QList<EmbarqueOperacao>> ApiDespacho::carregarEmbarquesDespacho()
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsEmbarqueRead(), u"/api/Embarque/GetAllEmbarqueOperacao"_s);
    const RespostaHttp r = co_await m_api.requisicaoOuFalha<FalhaApiDespacho>(std::move(req));
    co_return resposta::lista<EmbarqueOperacao>(r.corpo);
}

QCoro::Task<QList<qint64>> ApiDespacho::carregarPoroesDespacho(qint64 idEmbarque)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsEmbarqueRead(),
                                      u"/api/ItensEmbarque/GetEmbarqueItemPoroes/"_s + numero(idEmbarque));
    const RespostaHttp r = co_await m_api.requisicaoOuFalha<FalhaApiDespacho>(std::move(req));
    co_return numeros(r.corpo, "porao");
}

QCoro::Task<QList<qint64>> ApiDespacho::carregarTiersDespacho(qint64 idEmbarque, qint64 porao)
{
    // The two values are told apart by position alone: idEmbarque 12 and porao 3 end the path in
    // /12/3. Both are qint64, so swapping them would compile and ask for another hold.
    Requisicao req
        = m_api.requisicao("GET", m_api.wmsEmbarqueRead(),
                           u"/api/ItensEmbarque/GetEmbarqueItemTiers/"_s + numero(idEmbarque) + u'/' + numero(porao));
    const RespostaHttp r = co_await m_api.requisicaoOuFalha<FalhaApiDespacho>(std::move(req));
    co_return numeros(r.corpo, "tier");
}

QCoro::Task<QList<ItemEmbarque>> ApiDespacho::carregarItensEmbarqueDespacho(qint64 idEmbarque, qint64 porao,
                                                                            qint64 tier)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsEmbarqueRead(),
                                      u"/api/ItensEmbarque/GetItemsEmbarquePoraoTier/"_s + numero(idEmbarque) + u'/'
                                          + numero(porao) + u'/' + numero(tier));
    const RespostaHttp r = co_await m_api.requisicaoOuFalha<FalhaApiDespacho>(std::move(req));
    co_return resposta::lista<ItemEmbarque>(r.corpo);
}

QCoro::Task<LinhaSequenciaDespacho> ApiDespacho::carregarLinhaSequenciaDespacho(qint64 idItemEmbarque)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsEmbarqueCrud(), u"/api/Despacho/LinhaSequencia"_s);
    req.mapaConsulta = {{u"idItemEmbarque"_s, numero(idItemEmbarque)}};
    const RespostaHttp r = co_await m_api.requisicaoOuFalha<FalhaApiDespacho>(std::move(req));
    co_return resposta::registro<LinhaSequenciaDespacho>(r.corpo);
}

QCoro::Task<QList<CaminhaoDespacho>> ApiDespacho::carregarCaminhoesDespacho(QDateTime dia)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsEmbarqueCrud(), u"/api/Despacho/Caminhoes"_s);
    // The day is written by the same Api::_diaDespacho that carregarListaTurnoDespacho uses, so
    // both calls put a given dia in the query alike.
    req.mapaConsulta = {{u"dia"_s, Api::_diaDespacho(dia)}};
    const RespostaHttp r = co_await m_api.requisicaoOuFalha<FalhaApiDespacho>(std::move(req));
    co_return resposta::lista<CaminhaoDespacho>(r.corpo);
}

QCoro::Task<QList<Bloco>> ApiDespacho::carregarBlocosDespacho()
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/Bloco/GetTodos"_s);
    const RespostaHttp r = co_await m_api.requisicaoOuFalha<FalhaApiDespacho>(std::move(req));
    co_return resposta::lista<Bloco>(r.corpo);
}

QCoro::Task<QList<Bloco>> ApiDespacho::carregarSubBlocosDespacho(qint64 idBloco)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsCadastroRead(), u"/api/SubBloco/GetByBloco"_s);
    req.mapaConsulta = {{u"idBloco"_s, numero(idBloco)}};
    const RespostaHttp r = co_await m_api.requisicaoOuFalha<FalhaApiDespacho>(std::move(req));
    co_return resposta::lista<Bloco>(r.corpo);
}

QCoro::Task<QList<LoteVano>> ApiDespacho::carregarLotesVanoDespacho(qint64 idBloco, qint64 idSubBloco,
                                                                    qint64 idItemEmbarque)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsEmbarqueCrud(), u"/api/Despacho/LotesVano"_s);
    req.mapaConsulta = {{u"idBloco"_s, numero(idBloco)},
                        {u"idSubBloco"_s, numero(idSubBloco)},
                        {u"idItemEmbarque"_s, numero(idItemEmbarque)}};
    const RespostaHttp r = co_await m_api.requisicaoOuFalha<FalhaApiDespacho>(std::move(req));
    // listaDe takes the JSON itself rather than the optional body, so the body has to be tested
    // before the dereference.
    co_return r.corpo ? LoteVano::listaDe(*r.corpo) : QList<LoteVano>{};
}

QCoro::Task<UnitValidadaDespacho> ApiDespacho::validarUnitDespacho(QString codigoBarra, qint64 idItemEmbarque,
                                                                   QString usuario)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsEmbarqueCrud(), u"/api/Despacho/ValidarUnit"_s);
    req.mapaConsulta
        = {{u"codigoBarra"_s, codigoBarra}, {u"idItemEmbarque"_s, numero(idItemEmbarque)}, {u"usuario"_s, usuario}};
    const RespostaHttp r = co_await m_api.requisicaoOuFalha<FalhaApiDespacho>(std::move(req));
    co_return resposta::registro<UnitValidadaDespacho>(r.corpo);
}

QCoro::Task<DespachoRegistrado> ApiDespacho::despacharUnits(PedidoDespachoUnits pedido)
{
    // The empty braces fill the query position so that the body lands in the fifth argument;
    // without them the JSON would stand where the query belongs.
    Requisicao req = m_api.requisicao("POST", m_api.wmsEmbarqueCrud(), u"/api/Despacho/Units"_s, {},
                                      corpo::objeto(pedido.toMap()));
    const RespostaHttp r = co_await m_api.requisicaoOuFalha<FalhaApiDespacho>(std::move(req));
    co_return resposta::registro<DespachoRegistrado>(r.corpo);
}

QCoro::Task<DespachoRegistrado> ApiDespacho::despacharVano(PedidoDespachoVano pedido)
{
    Requisicao req
        = m_api.requisicao("POST", m_api.wmsEmbarqueCrud(), u"/api/Despacho/Vano"_s, {}, corpo::objeto(pedido.toMap()));
    const RespostaHttp r = co_await m_api.requisicaoOuFalha<FalhaApiDespacho>(std::move(req));
    co_return resposta::registro<DespachoRegistrado>(r.corpo);
}

QCoro::Task<TurnosDespacho> ApiDespacho::carregarTurnosDespacho()
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsEmbarqueCrud(), u"/api/Despacho/Turnos"_s);
    const RespostaHttp r = co_await m_api.requisicaoOuFalha<FalhaApiDespacho>(std::move(req));
    co_return resposta::registro<TurnosDespacho>(r.corpo);
}

QCoro::Task<ListaTurnoDespacho> ApiDespacho::carregarListaTurnoDespacho(QDateTime dia, std::optional<qint64> idEmbarque,
                                                                        std::optional<qint64> idTurno, bool semTurno)
{
    Requisicao req = m_api.requisicao("GET", m_api.wmsEmbarqueCrud(), u"/api/Despacho/Turno"_s);
    // The day is sent in every case and the other filters are added to it. With semTurno true,
    // idTurno 4 and idEmbarque 9 the query holds dia, semTurno=true and idEmbarque=9; with
    // semTurno false it holds dia, idTurno=4 and idEmbarque=9.
    req.mapaConsulta = {{u"dia"_s, Api::_diaDespacho(dia)}};
    // The else keeps semTurno and idTurno from travelling together. A false semTurno is never
    // written out: leaving both keys away is how no shift filter is expressed.
    if (semTurno)
        req.mapaConsulta << qMakePair(u"semTurno"_s, u"true"_s);
    else if (idTurno)
        req.mapaConsulta << qMakePair(u"idTurno"_s, numero(*idTurno));
    // This test stands apart from the shift choice, so it combines with either branch. It asks
    // whether the optional holds a value, not whether the id is non-zero, so an id of 0 would
    // still be sent.
    if (idEmbarque)
        req.mapaConsulta << qMakePair(u"idEmbarque"_s, numero(*idEmbarque));
    const RespostaHttp r = co_await m_api.requisicaoOuFalha<FalhaApiDespacho>(std::move(req));
    co_return resposta::registro<ListaTurnoDespacho>(r.corpo);
}

} // namespace dromik
