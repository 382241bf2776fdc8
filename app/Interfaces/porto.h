#pragma once

// A port of the planner's registry. The break-bulk loading screen offers the ports whose trigrama is the
// porto of one of the chosen operation's cargo lines.

#include "record/record_decl.h"

#include <QString>

namespace dromik {

struct Porto {
    qint64 id = 0;
    QString nome;
    QString pais;
    QString trigrama;
    QString bigrama;
    QString usuario;
    qint64 idportorecintos = 0;
    QString codigoporto;
    QString descricaoporto;

    DROMIK_RECORD(Porto)
};

} // namespace dromik
