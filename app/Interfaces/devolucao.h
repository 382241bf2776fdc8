#pragma once

// The bodies of the three kinds of return to a sub-bay: leftover collection, return by loading sequence and
// return of a quantity. Sent only.

#include "record/record_decl.h"

#include <QList>
#include <QString>

namespace dromik {

// The collection of a leftover unit. Its toJson() gives the map itself; no text form, no value equality.
struct DevolucaoColetaSubBloco {
    qint64 idblocorecebimento = 0;
    qint64 idsubblocorecebimento = 0;
    QString codigobarraunit; // as typed
    qint64 idnfxml = 0; // the leftover collection always sends 0
    QString usuario; // the user's name

    [[nodiscard]] Json toJson() const;
};

// A return of units to a sub-bay by loading sequence.
struct DevolucaoSubBlocoSequencia {
    qint64 idblocorecebimento = 0;
    qint64 idsubblocorecebimento = 0;
    qint64 idsequencia = 0; // the loading item whose units are returned
    QString codigobarraunit; // the text of the unit field
    QList<QString> units; // in the order read
    QString usuario; // the user's name

    DROMIK_RECORD_WRITE(DevolucaoSubBlocoSequencia)
    DROMIK_RECORD_TEXT(DevolucaoSubBlocoSequencia)
    DROMIK_RECORD_EQUALITY(DevolucaoSubBlocoSequencia)
};

// A return of a quantity of a loading item. Written under capital keys; toJson() gives the map itself.
struct DromikDevolucaoQuantidadeSubBlocoModel {
    qint64 iditemembarque = 0;
    qint64 quantidade = 0;
    QString usuario; // the user's name

    [[nodiscard]] Json toJson() const;
};

} // namespace dromik
