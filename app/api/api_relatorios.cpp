/*
 * Reads the productivity of a trip and reads, requests, changes and removes labour assignments
 * through the reports service. Each method builds a request and awaits Api, which must outlive the
 * running coroutine. Most lookups come back through listaOuVazia as a Carregado list, whereas a
 * request or change returns the raw body by way of corpoOuMensagem, and a removal returns text. No
 * state is held here; the one value taken from elsewhere is the session's username, used when
 * requesting a worker.
 */
#include "api_relatorios.h"

#include "api.h"
#include "class/sessao_usuario.h"
#include "formas_de_chamada.h"

using namespace Qt::StringLiterals;

// The labour calls carry R.E numbers and CPFs and answer with workers: they are confidential requests,
// whose failures the log names by path and status only.

namespace dromik {

namespace {

// The reply's body as it came, or the network failure's message when no reply came.
Corpo corpoOuMensagem(const RespostaHttp &r)
{
    // The message is wrapped as Json because the result must have the same type as a real body.
    // The caller therefore can't tell from the type whether a text came from the server or from a
    // network failure.
    if (!r.temResposta())
        return Json(wire::toUtf8(r.mensagemFalha));
    return r.corpo;
}

} // namespace

// Not marked confidential, since the query holds only a trip id.
QCoro::Task<Carregado<std::optional<Produtividade>>> ApiRelatorios::getProdutividade(qint64 idViagem)
{
    Requisicao req
        = m_api.requisicao("GET", m_api.relatoriosUrl(), u"/api/Relatorio/getProdutividadeVagaoInfoFixasByIDViagem"_s,
                           {{u"idViagem"_s, QString::number(idViagem)}});
    co_return co_await m_api.registroOuNulo<Produtividade>(std::move(req), false);
}

QCoro::Task<Carregado<QList<ColaboradorMaoDeObra>>> ApiRelatorios::listaMaoDeObra()
{
    Requisicao req = m_api.requisicao("GET", m_api.relatoriosUrl(), u"/api/SolicitacaoMaoDeObra"_s);
    // The mark must be set before the request is moved into the call below; afterwards req is
    // spent and setting it would have no effect on what is sent. The same order holds in the other
    // labour calls.
    req.sigilosa = true;
    co_return co_await m_api.listaOuVazia<ColaboradorMaoDeObra>(std::move(req));
}

// Asks the same path with the same parameters as reportMaoDeObraByIntervalo; only the type each
// row is read into differs. A change to the route or the date names has to be made in both, and in
// reportMaoDeObraByData.
QCoro::Task<Carregado<QList<ColaboradorMaoDeObra>>> ApiRelatorios::listMaoDeObraByData(QString dtInicial,
                                                                                       QString dtFinal)
{
    Requisicao req = m_api.requisicao("GET", m_api.relatoriosUrl(), u"/api/SolicitacaoMaoDeObra/getAllRange"_s,
                                      {{u"dtInicial"_s, dtInicial}, {u"dtFinal"_s, dtFinal}});
    req.sigilosa = true;
    co_return co_await m_api.listaOuVazia<ColaboradorMaoDeObra>(std::move(req));
}

QCoro::Task<Carregado<QList<RelatorioMaoDeObraInterface>>> ApiRelatorios::reportMaoDeObraByIntervalo(QString dtInicial,
                                                                                                     QString dtFinal)
{
    // The dates go out as given: neither their format nor their order is checked here.
    Requisicao req = m_api.requisicao("GET", m_api.relatoriosUrl(), u"/api/SolicitacaoMaoDeObra/getAllRange"_s,
                                      {{u"dtInicial"_s, dtInicial}, {u"dtFinal"_s, dtFinal}});
    req.sigilosa = true;
    co_return co_await m_api.listaOuVazia<RelatorioMaoDeObraInterface>(std::move(req));
}

QCoro::Task<Carregado<QList<RelatorioMaoDeObraInterface>>> ApiRelatorios::reportMaoDeObraByData(QString dia)
{
    // For "2024-05-01" the query holds that date twice, so the range route serves a single day
    // without a route of its own.
    Requisicao req = m_api.requisicao("GET", m_api.relatoriosUrl(), u"/api/SolicitacaoMaoDeObra/getAllRange"_s,
                                      {{u"dtInicial"_s, dia}, {u"dtFinal"_s, dia}});
    req.sigilosa = true;
    co_return co_await m_api.listaOuVazia<RelatorioMaoDeObraInterface>(std::move(req));
}

// Twin of listaMaoDeObraFinalizados: same parameters and row type, with only the path separating
// pending from finished assignments.
QCoro::Task<Carregado<QList<RelatorioMaoDeObraInterface>>> ApiRelatorios::listaMaoDeObraPendentes(qint64 idua,
                                                                                                  qint64 iduamaodeobra)
{
    Requisicao req
        = m_api.requisicao("GET", m_api.relatoriosUrl(), u"/api/SolicitacaoMaoDeObra/getAllPendentes"_s,
                           {{u"idua"_s, QString::number(idua)}, {u"iduamaodeobra"_s, QString::number(iduamaodeobra)}});
    req.sigilosa = true;
    co_return co_await m_api.listaOuVazia<RelatorioMaoDeObraInterface>(std::move(req));
}

QCoro::Task<Carregado<QList<RelatorioMaoDeObraInterface>>>
ApiRelatorios::listaMaoDeObraFinalizados(qint64 idua, qint64 iduamaodeobra)
{
    Requisicao req
        = m_api.requisicao("GET", m_api.relatoriosUrl(), u"/api/SolicitacaoMaoDeObra/getAllFinalizados"_s,
                           {{u"idua"_s, QString::number(idua)}, {u"iduamaodeobra"_s, QString::number(iduamaodeobra)}});
    req.sigilosa = true;
    co_return co_await m_api.listaOuVazia<RelatorioMaoDeObraInterface>(std::move(req));
}

// Carries no parameters and no worker's data in the request, so it is left unmarked.
QCoro::Task<Carregado<QList<UaMaoDeObraModel>>> ApiRelatorios::GetAllUAMaoDeObra()
{
    Requisicao req = m_api.requisicao("GET", m_api.relatoriosUrl(), u"/api/Relatorio/GetAllUAMaoDeObra"_s);
    co_return co_await m_api.listaOuVazia<UaMaoDeObraModel>(std::move(req));
}

QCoro::Task<Carregado<QList<ColaboradorMaoDeObra>>> ApiRelatorios::GetAllMaoDeObraBtCPFRE(QString RECPF)
{
    // One parameter serves both kinds of number; nothing here tells the server which kind was
    // typed.
    Requisicao req = m_api.requisicao("GET", m_api.relatoriosUrl(), u"/api/SolicitacaoMaoDeObra/getMaoDeObraAPDATA"_s,
                                      {{u"RECPF"_s, RECPF}});
    req.sigilosa = true;
    // The reader for a good reply is passed as a function, and the closing {} is the empty list
    // handed back on failure. The list type is spelled out because this helper takes the whole
    // result type, unlike listaOuVazia, which takes the row type.
    co_return co_await m_api.neutroAposUmSegundo<QList<ColaboradorMaoDeObra>>(
        std::move(req), &resposta::lista<ColaboradorMaoDeObra>, {});
}

QCoro::Task<Corpo> ApiRelatorios::solicitarMaoDeObra(QString re, QString horario, qint64 idua, qint64 idmaodeobra,
                                                     qint64 idequipe)
{
    // Everything travels in the query and the POST has no body. The username is copied into the
    // request before the first suspension, so a session change while waiting doesn't alter who is
    // recorded as asking.
    Requisicao req
        = m_api.requisicao("POST", m_api.relatoriosUrl(), u"/api/SolicitacaoMaoDeObra/SolicitarMaodeObraByRECPF"_s,
                           {{u"re"_s, re},
                            {u"useradd"_s, m_api.sessao().dados().usuario.username},
                            {u"idua"_s, QString::number(idua)},
                            {u"idmaodeobra"_s, QString::number(idmaodeobra)},
                            {u"idequipe"_s, QString::number(idequipe)},
                            {u"horario"_s, horario}});
    req.sigilosa = true;
    // The reply is a temporary that lives until this statement ends; corpoOuMensagem returns its
    // result by value, so nothing refers to the reply afterwards.
    co_return corpoOuMensagem(co_await m_api.enviar(std::move(req)));
}

QCoro::Task<Corpo> ApiRelatorios::atualizarMaoDeObra(qint64 id, Json campos)
{
    // The id is part of the path, not the query: 42 gives /api/SolicitacaoMaoDeObra/42. The
    // removal uses the same address and differs by its DELETE method.
    Requisicao req = m_api.requisicao("PUT", m_api.relatoriosUrl(),
                                      u"/api/SolicitacaoMaoDeObra/"_s + QString::number(id), {}, corpo::objeto(campos));
    req.sigilosa = true;
    co_return corpoOuMensagem(co_await m_api.enviar(std::move(req)));
}

// Returns text instead of a Corpo, so its result is compared directly as a string, unlike those of
// the request and the change.
QCoro::Task<QString> ApiRelatorios::deletarMaoDeObra(qint64 id)
{
    Requisicao req
        = m_api.requisicao("DELETE", m_api.relatoriosUrl(), u"/api/SolicitacaoMaoDeObra/"_s + QString::number(id));
    req.sigilosa = true;
    co_return co_await m_api.textoDoServidor(std::move(req));
}

} // namespace dromik
