#pragma once

// A driver of the receiving service's registry, with tax number and driving licence. Dates stay the server's
// text.

#include "record/record_decl.h"

#include <QString>

namespace dromik {

struct Motorista {
    qint64 id = 0;
    QString nome; // shown as the driver
    QString cpf;
    QString cnh;
    QString validadecnh;
    QString dtadd;
    QString useradd;
    QString dtupd;
    QString userupd;
    QString dtdel;
    QString userdel;
    qint64 ativo = 0; // 1: active

    DROMIK_RECORD(Motorista)
};

} // namespace dromik
