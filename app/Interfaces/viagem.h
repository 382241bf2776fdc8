#pragma once

// A trip of one transport mode as the receiving service lists it, with its invoices. The gate, receiving,
// stoppage, damage and productivity screens share it; dates stay the server's texts.

#include "nfxml.h"
#include "record/json_number.h"
#include "record/record_decl.h"

#include <QList>
#include <QString>

#include <optional>

namespace dromik {

// The default-constructed trip is the screens' "no trip chosen": idmeta and the two gate times are absent,
// which a trip read from a reply never has (it gets 0 and ""). Pickers find the chosen trip again in a
// reloaded list, so equality is by value, invoices element by element; the operation times play no part.
struct Viagem {
    qint64 id = 0;
    QString dtprevchegada;
    qint64 qtdvagoes = 0;
    QString numviagem;
    QString usuario;
    std::optional<qint64> idmeta;
    JsonNumber meta; // integer or fractional, as received
    QString dtiniciooperacao;
    QString dtfinaloperacao;
    qint64 idmodal = 0;
    qint64 quantidadeunit = 0;
    qint64 totalunit = 0;
    std::optional<QString> dtentradaportaria;
    std::optional<QString> dtsaidaportaria;
    QList<Nfxml> nfs; // read from and written as "nfxml"

    DROMIK_RECORD(Viagem)
};

} // namespace dromik
