#pragma once

// A break-bulk vessel loading operation as the loading service lists it, with its cargo lines. Read only by
// the client, though written like every record.

#include "record/record_decl.h"

#include <QList>
#include <QString>

namespace dromik::carga_solta {

// A cargo line of the operation; unlike the loading operation's line of the same name it carries
// qtdembarcado. An id of 0 means no choice.
struct Carga {
    qint64 id = 0;
    QString descricaoporto;
    qint64 idproduto = 0;
    qint64 quantidade = 0;
    qint64 idembarque = 0;
    qint64 porao = 0;
    QString porto;
    QString remessa;
    QString bigrama;
    QString codigoproduto;
    QString complemento;
    qint64 qtdembarcado = 0;
    QString descricao;
    qint64 saldo = 0;

    DROMIK_RECORD(Carga)
};

// Prints under the label "Embarqueoperacaocargasolta".
struct EmbarqueOperacaoCargaSolta {
    qint64 id = 0;
    qint64 imonavio = 0;
    QString documento;
    QString terminal;
    QString cnpj;
    QString numeroviagem;
    QString berco;
    QString dtiniciooperacao; // kept as the server's text
    QString dtfinaloperacao; // kept as the server's text
    qint64 idplanoembarque = 0;
    QString datahorarecebeembarque; // kept as the server's text
    QString mark;
    QString nomenavio;
    qint64 quantidade = 0;
    QList<Carga> cargas; // missing or null fails the read

    DROMIK_RECORD(EmbarqueOperacaoCargaSolta)
};

} // namespace dromik::carga_solta
