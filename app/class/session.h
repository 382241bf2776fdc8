#pragma once

// The LDAP login's answer: the session value to log in with and the systems the directory user may enter.
// Its own namespace keeps its Sistema apart from the session record's one.

#include "Interfaces/record/record_decl.h"

#include <QList>
#include <QString>

namespace dromik::ldap {

struct Sistema {
    qint64 id = 0;
    QString descricao;
    QString endereco;
    QString nometoken;
    QString usuario;
    qint64 interno = 0;

    DROMIK_RECORD(Sistema)
};

// The session value is a credential: compared and written, never printed. The default-constructed session
// (no value, no systems) is the neutral one.
struct Session {
    QString sessao;
    QList<Sistema> sistemas;

    DROMIK_RECORD(Session)
};

} // namespace dromik::ldap
