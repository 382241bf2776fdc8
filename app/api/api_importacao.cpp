/*
 * Sends the import requests of break-bulk cargo, to the planner service for the paged lists and
 * the discharge registration, and to the receiving service for the discharge and the exit. Each
 * method builds its Requisicao and leaves the reply to an Api helper, except the discharge, which
 * reads it itself. The two forms of the registration share one request builder, so they differ
 * only in how the reply is handed back.
 */
#include "api_importacao.h"

#include "api.h"
#include "formas_de_chamada.h"

using namespace Qt::StringLiterals;

namespace dromik {

QCoro::Task<Carregado<QList<ViagemOperacaoSimplificada>>>
ApiImportacao::CadastroViagemImportacaoGetLazyLoad(QString search, qint64 index, qint64 size)
{
    Requisicao req
        = m_api.requisicao("GET", m_api.planejadorUrl(), u"/api/Importacao/CadastroViagemImportacaoGetLazyLoad"_s);
    // With pages counted from 1, index 2 and size 20 ask for the 21st to the 40th voyage; `index`
    // is not a row offset.
    req.mapaConsulta
        = {{u"index"_s, QString::number(index)}, {u"size"_s, QString::number(size)}, {u"search"_s, search}};
    co_return co_await m_api.listaPaginadaOuVazia<ViagemOperacaoSimplificada>(std::move(req), true);
}

QCoro::Task<Carregado<QList<RemessaImportacao>>>
ApiImportacao::CadastroRemessaImportacaoGetByFiltro(qint64 idcadastroViagem, QString input, qint64 size, qint64 pagina)
{
    Requisicao req
        = m_api.requisicao("GET", m_api.planejadorUrl(), u"/api/Importacao/CadastroRemessaImportacaoGetByFiltro"_s);
    req.mapaConsulta = {{u"idcadastroViagem"_s, QString::number(idcadastroViagem)},
                        {u"input"_s, input},
                        {u"size"_s, QString::number(size)},
                        {u"pagina"_s, QString::number(pagina)}};
    co_return co_await m_api.listaPaginadaOuVazia<RemessaImportacao>(std::move(req), true);
}

// A failure's reason is dropped in favour of "Erro". A success gives the reply's own text even on
// status 200, so it is the server that has to say "OK".
QCoro::Task<QString> ApiImportacao::DesembarcarCargaSolta(DesembarqueImportacao desembarque)
{
    Requisicao req = m_api.requisicao("POST", m_api.wmsRecebimentoCrud(), u"/api/Desembarque/DesembarqueImportacao"_s,
                                      {}, corpo::registro(desembarque));
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    if (!r.sucesso())
        co_return u"Erro"_s;
    co_return resposta::texto(r.corpo);
}

namespace {

// The id is part of the path and there is no body: id 42 posts to
// /api/Importacao/RegistraDescarga/42/true.
Requisicao registroDaDescarga(const Api &api, qint64 id)
{
    return api.requisicao("POST", api.planejadorUrl(),
                          u"/api/Importacao/RegistraDescarga/"_s + QString::number(id) + u"/true"_s);
}

} // namespace

QCoro::Task<QString> ApiImportacao::RegistraDescargaImportacao(qint64 id)
{
    co_return co_await m_api.textoDoServidor(registroDaDescarga(m_api, id));
}

// Sends its own POST, as the text form does. Use one or the other for a shipment, since calling
// both would send the registration twice.
QCoro::Task<RespostaHttp> ApiImportacao::RegistraDescargaImportacaoBruta(qint64 id)
{
    co_return co_await m_api.respostaBruta(registroDaDescarga(m_api, id));
}

// The parameters take the sub-bay before the bay, and both are qint64, so arguments swapped by a
// caller compile without a warning.
QCoro::Task<QString> ApiImportacao::SaidaImportacaoPut(qint64 idnfxml, qint64 idsubvao, qint64 idvao, QString usuario)
{
    // The bay goes before the sub-bay on the wire.
    Requisicao req = m_api.requisicao("PUT", m_api.wmsRecebimentoCrud(), u"/api/SaidaImportacao/SaidaImportacao"_s,
                                      {{u"idnfxml"_s, QString::number(idnfxml)},
                                       {u"idvao"_s, QString::number(idvao)},
                                       {u"idsubvao"_s, QString::number(idsubvao)},
                                       {u"usuario"_s, usuario}});
    co_return co_await m_api.textoDoServidor(std::move(req));
}

} // namespace dromik
