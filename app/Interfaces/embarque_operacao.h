#pragma once

// A vessel loading operation as the loading service lists it, with its cargo lines. The vessel pickers show
// nomenavio, numeroviagem and documento and find the chosen operation again by equality.

#include "record/record_decl.h"

#include <QList>
#include <QString>

namespace dromik {

// A cargo line of a loading operation: one shipment and product bound for a port. Not the break-bulk line
// carga_solta::Carga. Prints " , " (blank, comma, blank) ahead of saldo. Only ever read.
struct Carga {
    qint64 id = 0;
    QString descricaoporto;
    qint64 idproduto = 0;
    qint64 quantidade = 0;
    qint64 idembarque = 0;
    qint64 porao = 0;
    QString porto; // the port's three-letter code
    QString remessa;
    QString bigrama;
    QString codigoproduto;
    QString complemento;
    QString descricao;
    qint64 saldo = 0; // still to load

    DROMIK_RECORD(Carga)
};

// Compared by value but not hashable: nothing keys a table by it. Dates stay the server's text.
struct EmbarqueOperacao {
    qint64 id = 0;
    qint64 imonavio = 0;
    QString documento;
    QString terminal;
    QString cnpj;
    QString numeroviagem;
    QString berco;
    QString dtiniciooperacao;
    QString dtfinaloperacao;
    qint64 idplanoembarque = 0;
    QString datahorarecebeembarque;
    QString mark;
    QString nomenavio;
    qint64 quantidade = 0;
    QList<Carga> cargas; // missing or null fails the read

    DROMIK_RECORD_IO(EmbarqueOperacao)
    DROMIK_RECORD_TEXT(EmbarqueOperacao)
    friend bool operator==(const EmbarqueOperacao &a, const EmbarqueOperacao &b);
};

} // namespace dromik
