/*
 * Sends the writes and checks made while units go on board and hands nearly every outcome back as
 * text. Each method builds its request, with arguments in the query and records or unit lists as a
 * JSON body, then reads the reply through a helper of Api or its own tests. Those tests run in a
 * fixed order: whether a reply came at all, then whether it was a success, then which reader takes
 * the body. Callers must look at the text itself, since a refusal by the server and a lost
 * connection also arrive as a QString. ValidarDueEmbarque and confirmarCarregamento give the reply
 * instead.
 */
#include "api_embarque_escrita.h"

#include "api.h"
#include "class/sessao_usuario.h"
#include "leitura_resposta.h"
#include "regras_status.h"
#include "utils/logging.h"

using namespace Qt::StringLiterals;

namespace dromik {

QCoro::Task<QString> ApiEmbarqueEscrita::ValidarUnitPermissoes(QString codigoBarra, qint64 idCarga, QString usuario)
{
    // The empty braces stand for the body, which this PUT does not have; they are needed to reach
    // the last argument, Cabecalho::TenantVazio.
    Requisicao req = m_api.requisicao(
        "PUT", m_api.wmsEmbarqueCrud(), u"/api/DromikEmbarque/ValidarUnitPermissoes"_s,
        {{u"codigoBarra"_s, codigoBarra}, {u"idCarga"_s, QString::number(idCarga)}, {u"usuario"_s, usuario}}, {},
        Cabecalho::TenantVazio);
    co_return co_await m_api.textoDoServidor(std::move(req));
}

QCoro::Task<QString> ApiEmbarqueEscrita::ValidarUnitPermissoesLeitura(QString codigoBarra, qint64 idCarga,
                                                                      qint64 iditemembarque, QString usuario,
                                                                      qint64 coletada)
{
    // Same address as ValidarUnitPermissoes: only the two extra query keys, iditemembarque and
    // coletada, set the calls apart, so a change of path concerns both.
    Requisicao req = m_api.requisicao("PUT", m_api.wmsEmbarqueCrud(), u"/api/DromikEmbarque/ValidarUnitPermissoes"_s,
                                      {{u"codigoBarra"_s, codigoBarra},
                                       {u"idCarga"_s, QString::number(idCarga)},
                                       {u"usuario"_s, usuario},
                                       {u"iditemembarque"_s, QString::number(iditemembarque)},
                                       {u"coletada"_s, QString::number(coletada)}},
                                      {}, Cabecalho::TenantVazio);
    co_return co_await m_api.textoDoServidor(std::move(req));
}

QCoro::Task<QString> ApiEmbarqueEscrita::ValidarUnitSubBlocoPermissoes(QString codigoBarra, qint64 idCarga)
{
    // The user is not a parameter here but is read from the session while the request is built, so
    // a change of user during the wait does not alter what was sent.
    Requisicao req = m_api.requisicao("PUT", m_api.wmsEmbarqueCrud(),
                                      u"/api/DromikEmbarqueSubBloco/ValidarUnitEmbarquePermissoes"_s,
                                      {{u"codigoBarra"_s, codigoBarra},
                                       {u"idCarga"_s, QString::number(idCarga)},
                                       {u"usuario"_s, m_api.sessao().dados().usuario.username}});
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    // No reply means no body to read, so the failure message is returned first. After that a
    // success is read with resposta::texto and an error reply with textoJson.
    if (!r.temResposta())
        co_return r.mensagemFalha;
    co_return r.sucesso() ? resposta::texto(r.corpo) : resposta::textoJson(r.corpo);
}

QCoro::Task<QString> ApiEmbarqueEscrita::RealizarEmbarque(DromikDadosEmbarque dados)
{
    Requisicao req = m_api.requisicao("PUT", m_api.wmsEmbarqueCrud(), u"/api/DromikEmbarque/ColetarUnit"_s, {},
                                      corpo::registro(dados), Cabecalho::TenantVazio);
    co_return co_await m_api.textoDoServidor(std::move(req));
}

QCoro::Task<QString> ApiEmbarqueEscrita::embarcarSubBloco(QString caminho, request::EmbarqueSubBloco embarque)
{
    Requisicao req = m_api.requisicao("PUT", m_api.wmsEmbarqueCrud(), caminho, {}, corpo::objeto(embarque.toJson()),
                                      Cabecalho::TenantVazio);
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    // Only a missing reply gives "Erro.". An error status goes on to textoJson just like a
    // success, so the caller sees what the server answered in both cases.
    if (!r.temResposta())
        co_return u"Erro."_s;
    // A success may be an object with the quantity of each sub-bay: its reader needs it as JSON text.
    co_return resposta::textoJson(r.corpo);
}

QCoro::Task<QString> ApiEmbarqueEscrita::PostEmbarqueSubBloco(request::EmbarqueSubBloco embarque)
{
    // The three public sub-bay calls differ only in this path. The body, the header choice and the
    // reading of the reply are shared in embarcarSubBloco, so a change there reaches all of them.
    QString caminho = u"/api/DromikEmbarqueSubBloco/EmbarcarSubBloco"_s;
    co_return co_await embarcarSubBloco(std::move(caminho), std::move(embarque));
}

QCoro::Task<QString> ApiEmbarqueEscrita::EmbarcarUnitsColeta(request::EmbarqueSubBloco embarque)
{
    QString caminho = u"/api/DromikEmbarqueSubBloco/EmbarcarUnitsColeta"_s;
    co_return co_await embarcarSubBloco(std::move(caminho), std::move(embarque));
}

QCoro::Task<QString> ApiEmbarqueEscrita::PostEmbarqueTernoSubBloco(request::EmbarqueSubBloco embarque)
{
    QString caminho = u"/api/EmbarqueTernos/EmbarqueTernoSubBloco"_s;
    co_return co_await embarcarSubBloco(std::move(caminho), std::move(embarque));
}

QCoro::Task<QString> ApiEmbarqueEscrita::LimparSelecionadas(QStringList units, QString usuario)
{
    // The units travel as a JSON list in the body while the user goes in the query;
    // removerLeituraEmbarqueManual splits its arguments the same way.
    Requisicao req = m_api.requisicao("PUT", m_api.wmsEmbarqueCrud(), u"/api/DromikEmbarque/LimparEmbarqueLeitura"_s,
                                      {{u"usuario"_s, usuario}}, corpo::lista(units));
    co_return co_await m_api.textoDeErro(std::move(req));
}

QCoro::Task<QString> ApiEmbarqueEscrita::removerLeituraEmbarqueManual(QStringList units, QString usuario)
{
    Requisicao req
        = m_api.requisicao("PUT", m_api.wmsEmbarqueCrud(), u"/api/DromikEmbarque/RemoverLeituraEmbarqueManual"_s,
                           {{u"usuario"_s, usuario}}, corpo::lista(units));
    const RespostaHttp r = co_await m_api.enviarSemRegistro(std::move(req));
    if (!r.temResposta())
        co_return r.mensagemFalha;
    // Success and error replies are read alike, so the status is not visible in the returned text.
    co_return resposta::formaTexto(r.corpo);
}

QCoro::Task<QString> ApiEmbarqueEscrita::ConfirmarCarregamentoItemEmbarque(qint64 iditem)
{
    const RespostaHttp r = co_await confirmarCarregamento(iditem);
    // Every outcome but a success becomes this one word, without the full stop that
    // embarcarSubBloco and postEmbarqueCargaSolta put in "Erro.". Code that compares the text has
    // to use the right spelling.
    if (!r.sucesso())
        co_return u"Erro"_s;
    co_return resposta::texto(r.corpo);
}

QCoro::Task<RespostaHttp> ApiEmbarqueEscrita::confirmarCarregamento(qint64 iditem)
{
    // The id is glued to the literal, with no separator.
    Requisicao req
        = m_api.requisicao("POST", m_api.planejadorUrl(),
                           u"/api/CadastroSequencia/CadastroSequenciaConfirmarEmbarque"_s + QString::number(iditem));
    // The whole reply is returned, so a caller that needs the status can use this method, while
    // ConfirmarCarregamentoItemEmbarque reduces it to text. For iditem 15 the path ends in
    // ConfirmarEmbarque15.
    co_return co_await m_api.enviar(std::move(req));
}

QCoro::Task<std::optional<RespostaHttp>> ApiEmbarqueEscrita::ValidarDueEmbarque(qint64 iditem)
{
    Requisicao req = m_api.requisicao("POST", m_api.planejadorUrl(),
                                      u"/api/CadastroSequencia/CadastroSequenciaValidarDueEmbarque"_s,
                                      {{u"idsequencia"_s, QString::number(iditem)}});
    const RespostaHttp r = co_await m_api.respostaBruta(std::move(req));
    // Which replies count is decided by regra::respostaOu412 and not here. The result is optional,
    // so the caller must test it before reading a status or body.
    co_return regra::respostaOu412(r);
}

QCoro::Task<QString> ApiEmbarqueEscrita::postEmbarqueCargaSolta(DromikEmbarqueCargaSolta embarque)
{
    Requisicao req = m_api.requisicao("POST", m_api.wmsEmbarqueRead(), u"/api/EmbarqueCargaSolta"_s, {},
                                      corpo::registro(embarque));
    const RespostaHttp r = co_await m_api.enviarSemRegistro(std::move(req));
    if (!r.temResposta())
        co_return u"Erro."_s;
    if (r.sucesso())
        co_return resposta::formaTexto(r.corpo);
    // Reached only with an error reply. textoDaResposta may find no text in it, and the caller
    // then gets an empty string rather than "Erro.", which is kept for a missing reply.
    co_return Api::textoDaResposta(r).value_or(QString());
}

QCoro::Task<QString> ApiEmbarqueEscrita::GateInCargaSolta(AgendamentoCargaSolta agendamento)
{
    Requisicao req = m_api.requisicao("POST", m_api.agendamentoUrl(),
                                      u"/api/AgendamentoVeiculoZunda/agendamentoVeiculoCargaSoltaGateIn"_s, {},
                                      corpo::registro(agendamento));
    // The address is copied out before the send because std::move gives the request away, and the
    // warning below still needs it.
    const QByteArray endereco = req.endereco();
    const RespostaHttp r = co_await m_api.enviarSemRegistro(std::move(req));
    if (r.temResposta())
        co_return r.sucesso() ? resposta::texto(r.corpo) : resposta::formaTexto(r.corpo);
    // Only a missing reply gets this far. The log receives detalheFalha together with the address,
    // while the caller is given mensagemFalha.
    qCWarning(lcApi).noquote() << "Falha em" << endereco << ": no response:" << r.detalheFalha;
    co_return r.mensagemFalha;
}

} // namespace dromik
