#pragma once

#include "class/session.h"
#include "class/token_v3.h"
#include "class/user_login.h"
#include "http_client.h"
#include "utils/carregado.h"

#include <QCoroTask>
#include <QString>

namespace dromik {

class Api;

// The login service: credential check, password and LDAP login, forced password change, logout and the
// profile preferences. Its requests carry the login headers or none, not the token (but for the profile
// update), and nothing of them is ever written to the console. Made and owned by Api (Api::login()).
class ApiLogin
{
public:
    explicit ApiLogin(Api &api)
        : m_api(api)
    { }

    [[nodiscard]] QCoro::Task<Carregado<RespostaVerificaLoginV3>> VerificaLoginV3(UserLoginV3 userLoginV3);
    [[nodiscard]] QCoro::Task<Carregado<TokenV3>> LoginRequestV3(UserLogin userLogin);
    [[nodiscard]] QCoro::Task<Carregado<ldap::Session>> LoginRequestLDAP(QString usuario, QString senha);
    [[nodiscard]] QCoro::Task<Carregado<TokenV3>> SystemRequest(QString sessao, qint64 idsistema);
    [[nodiscard]] QCoro::Task<QString> TrocarSenhaObrigatoria(QString usuario, QString senha, QString senhanova);
    // Ends the session on the server and empties the session record, whatever the server said; always "OK".
    [[nodiscard]] QCoro::Task<QString> logout();
    [[nodiscard]] QCoro::Task<QString> killSession(QString sessionID);
    [[nodiscard]] QCoro::Task<bool> AtualizarPerfilPreferencias(Json body);

    // The error code of a login-service error body: a text without its quotes, an object's "code",
    // "error" or "message", anything else's readable form.
    [[nodiscard]] static QString _extractLoginErrorCode(const Corpo &body);

    // Why the last credential check, session or directory call got no answer the clerk can act on (no reply,
    // or a server error), in the current language; empty when the service answered, accepting or refusing.
    [[nodiscard]] const QString &semResposta() const { return m_semResposta; }

private:
    template<class R> [[nodiscard]] QCoro::Task<Carregado<R>> registroAnotado(Requisicao requisicao);
    void anotarResposta(const RespostaHttp &r);

    Api &m_api;
    QString m_semResposta;
};

} // namespace dromik
