// The login service: credential check, password and LDAP login, forced password change, logout and the
// profile preferences. Its requests carry the login headers, not the token (but for the profile update),
// and nothing of them is ever written to the console.
#include "api.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

QByteArray corpoJson(const Json &object)
{
    return QByteArray::fromStdString(wire::dump(object));
}

} // namespace

QString Api::_extractLoginErrorCode(const Corpo &body)
{
    if (!body)
        return QString();
    if (body->is_string())
        return resposta::texto(body).remove(u'"').trimmed();
    if (body->is_object()) {
        for (const char *key : {"code", "error", "message"}) {
            const auto found = body->find(key);
            if (found != body->end() && !found->is_null())
                return resposta::formaTexto(*found).trimmed();
        }
        return QString();
    }
    return resposta::formaTexto(body).trimmed();
}

QCoro::Task<RespostaVerificaLoginV3> Api::VerificaLoginV3(UserLoginV3 userLoginV3)
{
    QPointer<Api> self(this);
    loginErrorCode.clear();
    Requisicao req = requisicaoLogin("/api/Login/verificaLogin", userLoginV3.toJson().toUtf8());
    const RespostaHttp r = co_await enviar(std::move(req));
    if (r.sucesso())
        co_return resposta::registro<RespostaVerificaLoginV3>(r.corpo);
    if (r.temResposta() && self)
        self->loginErrorCode = _extractLoginErrorCode(r.corpo);
    co_return RespostaVerificaLoginV3{};
}

QCoro::Task<TokenV3> Api::LoginRequestV3(UserLogin userLogin)
{
    Requisicao req = requisicaoLogin("/api/Login/sessao", userLogin.toJson().toUtf8());
    const RespostaHttp r = co_await enviar(std::move(req));
    if (!r.sucesso())
        co_return TokenV3{};
    co_return resposta::registro<TokenV3>(r.corpo);
}

QCoro::Task<ldap::Session> Api::LoginRequestLDAP(QString usuario, QString senha)
{
    Json body = Json::object();
    body["usuario"] = wire::toUtf8(usuario);
    body["senha"] = wire::toUtf8(senha);
    Requisicao req = requisicaoLogin("/api/Login/GetLDAPToken", corpoJson(body));
    const RespostaHttp r = co_await enviar(std::move(req));
    if (!r.sucesso())
        co_return ldap::Session{};
    co_return resposta::registro<ldap::Session>(r.corpo);
}

QCoro::Task<TokenV3> Api::SystemRequest(QString sessao, qint64 idsistema)
{
    Requisicao req = requisicaoLogin("/api/Login/accessSystem",
                                     SessionLogin{.idsistema = idsistema, .sessao = sessao}.toJson().toUtf8());
    req.cabecalhos.clear(); // no headers of its own; the JSON body still says what it is
    const RespostaHttp r = co_await enviar(std::move(req));
    if (!r.sucesso())
        co_return TokenV3{};
    co_return resposta::registro<TokenV3>(r.corpo);
}

QCoro::Task<QString> Api::TrocarSenhaObrigatoria(QString usuario, QString senha, QString senhanova)
{
    Json body = Json::object();
    body["usuario"] = wire::toUtf8(usuario);
    body["senha"] = wire::toUtf8(senha);
    body["senhanova"] = wire::toUtf8(senhanova);
    Requisicao req = requisicaoLogin("/api/Login/trocarSenhaObrigatoria", corpoJson(body));
    const RespostaHttp r = co_await enviar(std::move(req));
    if (r.sucesso())
        co_return u"OK"_s;
    if (!r.temResposta())
        co_return QString();
    co_return _extractLoginErrorCode(r.corpo);
}

QCoro::Task<QString> Api::killSession(QString sessionID)
{
    Requisicao req = requisicaoLogin("/api/Login/logout", std::nullopt);
    req.consulta = {{u"sessionID"_s, sessionID}};
    req.cabecalhos.clear();
    const RespostaHttp r = co_await enviar(std::move(req));
    if (!r.temResposta())
        co_return u"Erro"_s;
    if (r.sucesso())
        co_return resposta::texto(r.corpo);
    co_return resposta::formaTexto(r.corpo);
}

QCoro::Task<QString> Api::logout()
{
    QPointer<Api> self(this);
    try {
        (void)co_await killSession(dados.usuario.sessao.identificadorsessao);
    } catch (const std::exception &) {
        // The session ends here whatever the server made of it.
    }
    if (self)
        self->dados = sessaoVazia();
    co_return u"OK"_s;
}

QCoro::Task<bool> Api::AtualizarPerfilPreferencias(Json body)
{
    Requisicao req = requisicao("PUT", loginBase(), u"/api/Usuario/AtualizarPerfilPreferencias"_s, {}, corpoJson(body));
    const RespostaHttp r = co_await enviar(std::move(req));
    co_return r.sucesso() && r.status == 200;
}

} // namespace dromik
