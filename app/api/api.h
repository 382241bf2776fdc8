#pragma once

#include "class/login_completo_v3.h"
#include "class/token_v3.h"

#include <QObject>
#include <QString>

#include <optional>

namespace dromik {

// The REST client of the back-end services. It holds the user's session for the life of the process:
// the session record read from the token (`dados`) and the token itself (`tokenV3`).
class Api : public QObject
{
    Q_OBJECT

public:
    explicit Api(LoginCompletoV3 dados, QObject *parent = nullptr);

    // The process-wide client, made once by the start-up.
    static Api &create(const LoginCompletoV3 &dados);
    [[nodiscard]] static Api *instance(); // null before the start-up made it

    // The empty session at start, after a refused login and after every logout; the user's in between.
    LoginCompletoV3 dados;
    // Unset until the first login attempt; never cleared.
    std::optional<TokenV3> tokenV3;
    // The error code of the last failed login, as the login service sent it.
    QString loginErrorCode;
};

} // namespace dromik
