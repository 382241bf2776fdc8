#pragma once

// A person of the scheduling service, the driver of a schedule, with identity card, tax number, contact,
// carrier and driving licence data. Dates stay the server's text.

#include "record/record_decl.h"

#include <QString>

namespace dromik {

// Unlike the schedule, the issuing authority's key is "orgaoemissor" and each date comes before its user.
struct AgendamentoPessoa {
    qint64 id = 0;
    QString carteira;
    QString cpfcnpj;
    QString nome; // shown as the driver
    QString email;
    QString rg;
    QString dataemissaorg;
    QString orgaoemissor;
    QString ufrg;
    QString contatoempresarial;
    QString dtadd;
    QString useradd;
    QString dtupd;
    QString userupd;
    QString dtdel;
    QString userdel;
    QString usuario;
    qint64 ativo = 0; // 1: active
    QString celular;
    QString cpfcnpjtransportadora;
    qint64 editable = 0; // 1: may be edited
    QString categoriacnh;
    QString datavalidadecnh;
    QString ufcnh;

    DROMIK_RECORD(AgendamentoPessoa)
};

} // namespace dromik
