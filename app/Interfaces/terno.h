#pragma once

// A gang that loads vessels, as the gang loading screen offers it.

#include "record/record_decl.h"

#include <QString>

namespace dromik {

// The picker finds the chosen gang again by value equality.
struct Terno {
    qint64 id = 0;
    QString descricao; // shown with the initials after it
    QString useradd;
    QString dtadd; // dates stay the server's text
    QString userupd;
    QString dtupd;
    QString userdel;
    QString dtdel;
    QString sigla;

    DROMIK_RECORD(Terno)
};

} // namespace dromik
