#pragma once

#include "record/record_decl.h"

#include <QString>

namespace dromik {

// A unit (one bar-coded piece of cargo) with its links to product, invoice, lot and loading item.
// Its dates are the back end's texts, never parsed here.
struct Unit {
    qint64 id = 0;
    QString codigobarra;
    QString status; // as the server names it, e.g. "EMBARCADA"
    qint64 idproduto = 0;
    qint64 idnfxml = 0;
    qint64 idblocodescarga = 0;
    QString dtdescarga;
    qint64 idnfitens = 0;
    QString dtadd;
    QString useradd;
    QString dtupd;
    QString userupd;
    QString dtdel;
    QString userdel;
    qint64 ativo = 0;
    qint64 idlote = 0;
    qint64 iditemembarque = 0;
    QString dtembarque;
    QString leu; // login of whoever read the unit; empty when nobody has

    DROMIK_RECORD(Unit)
};

// The same unit as an invoice's unit list gives it: fewer keys, and every key but "id" is text.
struct UnitsNF {
    qint64 id = 0;
    QString codigobarra;
    QString status; // e.g. "ARMAZENADA", "RECEBIDO BUFFER IN", "DEVOLVIDA"
    QString idproduto;
    QString idnfxml;
    QString idblocodescarga;
    QString dtdescarga;
    QString idnfitens;
    QString dtadd;
    QString useradd;
    QString dtupd;
    QString userupd;
    QString dtdel;
    QString userdel;
    QString ativo;

    DROMIK_RECORD(UnitsNF)
};

} // namespace dromik
