/*
 * Talks to the login service: each call builds a request, sends it through Api and turns the reply
 * into a record, a text or a flag. The credential check and the password, directory and system
 * logins also pass their reply through anotarResposta, which keeps in m_semResposta why no usable
 * answer came. They share that one text, so it has to be read before the next of these calls
 * finishes. The credential check also leaves the code of a refusal in the session record, which
 * logout closes.
 */
#include "api_login.h"

#include "api.h"
#include "class/sessao_usuario.h"
#include "formas_de_chamada.h"
#include "localization/tr3.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

QByteArray corpoJson(const Json &object)
{
    return QByteArray::fromStdString(wire::dump(object));
}

} // namespace

// A status below 500 clears the text just as a success does, because the service did answer: a 401
// leaves it empty, while a 503 gives the login-service message with 503 in it.
void ApiLogin::anotarResposta(const RespostaHttp &r)
{
    // The failure text that came with the reply wins; the general connection message only stands
    // in when that text is empty.
    if (!r.temResposta())
        m_semResposta = r.mensagemFalha.isEmpty()
            ? tr3(u"Falha na conexão com o servidor."_s, u"Fallo en la conexión con el servidor."_s,
                  u"Connection to the server failed."_s)
            : r.mensagemFalha;
    else if (r.status >= 500)
        m_semResposta = tr3(u"O serviço de login falhou (HTTP %1). Tente de novo."_s,
                            u"El servicio de inicio de sesión falló (HTTP %1). Intente de nuevo."_s,
                            u"The login service failed (HTTP %1). Try again."_s)
                            .arg(r.status);
    else
        m_semResposta.clear();
}

// The neutral record on failure, noting whether the service answered at all.
template<class R> QCoro::Task<Carregado<R>> ApiLogin::registroAnotado(Requisicao requisicao)
{
    const RespostaHttp r = co_await m_api.enviar(std::move(requisicao));
    // Noted before the success test, so that a good reply also wipes the message of an earlier
    // failed call. This writes to the object after the suspension, so the ApiLogin must outlive
    // the task.
    anotarResposta(r);
    if (!r.sucesso())
        co_return Carregado<R>::falha();
    co_return resposta::registro<R>(r.corpo);
}

QString ApiLogin::_extractLoginErrorCode(const Corpo &body)
{
    if (!body)
        return QString();
    // Every double quote is removed, inner ones too, and then the spaces around the rest.
    if (body->is_string())
        return resposta::texto(body).remove(u'"').trimmed();
    if (body->is_object()) {
        // The order of the keys is their priority. A null value is passed over, so a null "code"
        // beside an "error" of "E1" gives "E1"; an empty text is not null and ends the search with
        // an empty code.
        for (const char *key : {"code", "error", "message"}) {
            const auto found = body->find(key);
            if (found != body->end() && !found->is_null())
                return resposta::formaTexto(*found).trimmed();
        }
        return QString();
    }
    return resposta::formaTexto(body).trimmed();
}

QCoro::Task<Carregado<RespostaVerificaLoginV3>> ApiLogin::VerificaLoginV3(UserLoginV3 userLoginV3)
{
    // The session may be destroyed while the request is under way; the QPointer then turns null,
    // which a plain reference could not show.
    const QPointer<SessaoUsuario> sessao(&m_api.sessao());
    // Cleared before sending, so that a call that succeeds or gets no reply does not leave the
    // code of the previous attempt behind.
    sessao->setLoginErrorCode(QString());
    Requisicao req = m_api.requisicao("POST", m_api.loginUrl(), u"/api/Login/verificaLogin"_s, {},
                                      userLoginV3.toJson().toUtf8(), Cabecalho::Login);
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    anotarResposta(r);
    if (r.sucesso())
        co_return resposta::registro<RespostaVerificaLoginV3>(r.corpo);
    // Only a reply can carry a code. Without one the code stays empty and semResposta() holds the
    // reason.
    if (r.temResposta() && sessao)
        sessao->setLoginErrorCode(_extractLoginErrorCode(r.corpo));
    co_return Carregado<RespostaVerificaLoginV3>::falha();
}

QCoro::Task<Carregado<TokenV3>> ApiLogin::LoginRequestV3(UserLogin userLogin)
{
    Requisicao req = m_api.requisicao("POST", m_api.loginUrl(), u"/api/Login/sessao"_s, {}, userLogin.toJson().toUtf8(),
                                      Cabecalho::Login);
    co_return co_await registroAnotado<TokenV3>(std::move(req));
}

QCoro::Task<Carregado<ldap::Session>> ApiLogin::LoginRequestLDAP(QString usuario, QString senha)
{
    Json body = Json::object();
    body["usuario"] = wire::toUtf8(usuario);
    body["senha"] = wire::toUtf8(senha);
    Requisicao req = m_api.requisicao("POST", m_api.loginUrl(), u"/api/Login/GetLDAPToken"_s, {}, corpoJson(body),
                                      Cabecalho::Login);
    co_return co_await registroAnotado<ldap::Session>(std::move(req));
}

// The session text and the system id travel together in the body, and the request asks for no
// login headers, unlike the two logins above.
QCoro::Task<Carregado<TokenV3>> ApiLogin::SystemRequest(QString sessao, qint64 idsistema)
{
    const QByteArray corpo = SessionLogin{.idsistema = idsistema, .sessao = sessao}.toJson().toUtf8();
    Requisicao req
        = m_api.requisicao("POST", m_api.loginUrl(), u"/api/Login/accessSystem"_s, {}, corpo, Cabecalho::Nenhum);
    co_return co_await registroAnotado<TokenV3>(std::move(req));
}

// Gives "OK" on success and otherwise the error code. An empty text stands for no reply, but a
// refusal without a body gives it too. The reply is not noted in m_semResposta.
QCoro::Task<QString> ApiLogin::TrocarSenhaObrigatoria(QString usuario, QString senha, QString senhanova)
{
    Json body = Json::object();
    body["usuario"] = wire::toUtf8(usuario);
    body["senha"] = wire::toUtf8(senha);
    body["senhanova"] = wire::toUtf8(senhanova);
    Requisicao req = m_api.requisicao("POST", m_api.loginUrl(), u"/api/Login/trocarSenhaObrigatoria"_s, {},
                                      corpoJson(body), Cabecalho::Login);
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    if (r.sucesso())
        co_return u"OK"_s;
    if (!r.temResposta())
        co_return QString();
    co_return _extractLoginErrorCode(r.corpo);
}

// The session id goes in the query and there is no body. Without a reply the result is "Erro"; a
// success gives the body's text and a refusal its readable form.
QCoro::Task<QString> ApiLogin::killSession(QString sessionID)
{
    Requisicao req = m_api.requisicao("POST", m_api.loginUrl(), u"/api/Login/logout"_s, {{u"sessionID"_s, sessionID}},
                                      std::nullopt, Cabecalho::Nenhum);
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    if (!r.temResposta())
        co_return u"Erro"_s;
    if (r.sucesso())
        co_return resposta::texto(r.corpo);
    co_return resposta::formaTexto(r.corpo);
}

QCoro::Task<QString> ApiLogin::logout()
{
    // Held weakly, as the session may go away while the server is being told.
    const QPointer<SessaoUsuario> sessao(&m_api.sessao());
    try {
        (void)co_await killSession(sessao->dados().usuario.sessao.identificadorsessao);
    } catch (const std::exception &) {
        // The session ends here whatever the server made of it.
    }
    // Closed only after the call above, which takes the session identifier from this same record;
    // closing first would leave nothing to send.
    if (sessao)
        sessao->fechar();
    co_return u"OK"_s;
}

QCoro::Task<bool> ApiLogin::AtualizarPerfilPreferencias(Json body)
{
    Requisicao req
        = m_api.requisicao("PUT", m_api.loginUrl(), u"/api/Usuario/AtualizarPerfilPreferencias"_s, {}, corpoJson(body));
    const RespostaHttp r = co_await m_api.enviar(std::move(req));
    // Only an exact 200 counts: another success status, such as 204, gives false.
    co_return r.sucesso() && r.status == 200;
}

} // namespace dromik
