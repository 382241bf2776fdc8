#pragma once

// The login requests (by password, by the LDAP session) and the back end's answer to a credential check.
// Passwords and session values are written to the wire but left out of every text form.

#include "Interfaces/record/record_decl.h"

#include <QString>

namespace dromik {

// The user's credentials as the login of the current protocol takes them. Sent only.
struct UsuarioLogin {
    QString usuario;
    QString senha;
    QString idsistema = QStringLiteral("3"); // this client's system, sent as text

    DROMIK_RECORD_WRITE(UsuarioLogin)
    DROMIK_RECORD_TEXT(UsuarioLogin)
    DROMIK_RECORD_EQUALITY(UsuarioLogin)
};

// The body of the password login. Sent only.
struct UserLoginV3 {
    UsuarioLogin usuarioLogin;

    DROMIK_RECORD_WRITE(UserLoginV3)
    DROMIK_RECORD_TEXT(UserLoginV3)
    DROMIK_RECORD_EQUALITY(UserLoginV3)
};

// The body of the older password login. Sent only.
struct UserLogin {
    QString chave; // always empty
    QString usuario;
    QString senha;
    qint64 sistemaid = 0;
    qint64 idsistema = 0;

    DROMIK_RECORD_WRITE(UserLogin)
    DROMIK_RECORD_TEXT(UserLogin)
    DROMIK_RECORD_EQUALITY(UserLogin)
};

// The body of the login by an LDAP session value. Sent only.
struct SessionLogin {
    qint64 idsistema = 0;
    QString sessao;

    DROMIK_RECORD_WRITE(SessionLogin)
    DROMIK_RECORD_TEXT(SessionLogin)
    DROMIK_RECORD_EQUALITY(SessionLogin)
};

// Whether the credentials are valid and a second factor is due. A failed call stands for the
// default-constructed answer: not valid, no second factor, no user.
struct RespostaVerificaLoginV3 {
    bool isCredentialsValid = false;
    bool isTwoFactor = false;
    QString idUsuario; // sent as text

    DROMIK_RECORD(RespostaVerificaLoginV3)
};

} // namespace dromik
