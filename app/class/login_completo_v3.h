#pragma once

// The session record carried inside the login token: the user, the session and the systems with their
// resources.

#include "Interfaces/record/json.h" // the raw lists hold JSON values, so users of the records need the full type
#include "Interfaces/record/record_decl.h"

#include <QList>
#include <QString>

namespace dromik {

// What the user may do with one resource of a system; each permission is 1 when granted.
struct Recurso {
    qint64 inserir = 0;
    qint64 alterar = 0;
    qint64 deletar = 0;
    qint64 visualizar = 0;
    qint64 id = 0;
    QString descricao;
    QString chave;
    QString descricaosistema;
    qint64 idGrupo = 0;
    qint64 idRecurso = 0;
    QString usuario;

    DROMIK_RECORD(Recurso)
};

// A system the user may enter, with the resources granted in it. Members are named as the back end's keys.
struct Sistema {
    qint64 id = 0;
    QString descricao;
    qint64 idsistema = 0;
    QString descricaosistema;
    QString enderecosistema;
    QString nometokensistema;
    QString cnpjempresa;
    qint64 internosistema = 0;
    qint64 multiterminalsistema = 0;
    qint64 modosubblocosistema = 0;
    QString idiomasistema;
    QString usuario;
    qint64 ativo = 0;
    QList<Recurso> recursos;
    QList<Json> usuarios; // kept as sent: the client only hands them back
    QList<Json> USERSDELETED;
    QList<Json> USERSINSERTED;

    DROMIK_RECORD(Sistema)
};

// The open session: terminal, port and the user's display preferences.
struct Sessao {
    qint64 id = 0;
    QString identificadorsessao;
    qint64 idusuario = 0;
    QString doisfatores;
    QString idterminal;
    QString idporto;
    QString idioma; // "pt", "es" or "en"
    qint64 darkmode = 0; // 1 for the dark theme

    DROMIK_RECORD(Sessao)
};

// The logged-in user, the systems open to them and their session.
struct Usuario {
    QString email;
    qint64 id = 0;
    QString nome;
    QString username;
    qint64 idtipousuario = 0;
    QList<Sistema> sistemas;
    Sessao sessao;

    DROMIK_RECORD(Usuario)
};

struct LoginCompletoV3 {
    Usuario usuario;

    DROMIK_RECORD(LoginCompletoV3)
};

// The session of nobody: what the client holds before a login and after a logout.
[[nodiscard]] LoginCompletoV3 sessaoVazia();

} // namespace dromik
