#pragma once

#include "class/login_completo_v3.h"
#include "class/token_v3.h"

#include <QObject>
#include <QString>

#include <optional>

namespace dromik {

// The logged-in user's session for the life of the process: the session record read from the login
// token, the token the REST client sends, and the error code of the last refused credential check. The
// login opens it (its token, then the record read from it), a refused login or the logout closes it; every
// change is notified.
class SessaoUsuario : public QObject
{
    Q_OBJECT

public:
    explicit SessaoUsuario(QObject *parent = nullptr);

    // The empty session at start, after a refused login and after every logout; the user's in between.
    [[nodiscard]] const LoginCompletoV3 &dados() const { return m_dados; }
    // Unset until the first login attempt; never cleared.
    [[nodiscard]] const std::optional<TokenV3> &token() const { return m_token; }
    // The error code of the last credential check the login service refused; "" at each new check.
    [[nodiscard]] const QString &loginErrorCode() const { return m_loginErrorCode; }

    // The token a login attempt got; the empty one when the service gave none.
    void receberToken(const TokenV3 &token);
    // The user's session record, read from that token.
    void abrir(const LoginCompletoV3 &dados);
    // A refused login: nobody's session, and the empty token (a login was attempted all the same).
    void recusar();
    // The logout: nobody's session; the token stays.
    void fechar();
    void setLoginErrorCode(const QString &codigo);

Q_SIGNALS:
    void dadosChanged();
    void tokenChanged();
    void loginErrorCodeChanged();

private:
    void setDados(const LoginCompletoV3 &dados);

    LoginCompletoV3 m_dados;
    std::optional<TokenV3> m_token;
    QString m_loginErrorCode;
};

} // namespace dromik
