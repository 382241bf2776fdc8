#pragma once

// The bodies of the break-bulk movement and of the unit transfers between sub-bays, and the per-unit results
// the server answers the movement with.

#include "record/record_decl.h"

#include <QString>

namespace dromik {

// A quantity of break-bulk cargo moved from one bay and sub-bay to another. Sent only.
struct MovimentacaoCargaSoltaInterface {
    qint64 idvaoorigem = 0;
    qint64 idsubvaoorigem = 0;
    qint64 idvaodestino = 0;
    qint64 idsubvaodestino = 0;
    qint64 quantidademovimentada = 0; // 0 when the screen's quantity text is not a number
    QString usuario; // the user's login

    DROMIK_RECORD_WRITE(MovimentacaoCargaSoltaInterface)
    DROMIK_RECORD_TEXT(MovimentacaoCargaSoltaInterface)
    DROMIK_RECORD_EQUALITY(MovimentacaoCargaSoltaInterface)
};

// One unit's result of the break-bulk movement. Prints under the label "Retornomovimentacao".
struct RetornoMovimentacao {
    QString unit;
    qint64 httpCode = 0;
    QString response; // "OK" on success

    DROMIK_RECORD(RetornoMovimentacao)
};

namespace request {

// A transfer of units between sub-bays. Kept apart from the transfer screen of the same name. Its toJson()
// gives the map itself; it has no text form and no value equality.
struct MovimentacaoSubBloco {
    qint64 idblocorecebimento = 0;
    qint64 idsubblocorecebimento = 0;
    qint64 idblocooperacao = 0;
    qint64 idsubblocooperacao = 0;
    QString codigobarraunit; // "" (never null) when the unit field is empty
    qint64 idnfxml = 0; // 0 when no invoice is chosen
    qint64 idblocoorigem = 0;
    qint64 idsubblocoorigem = 0;
    qint64 idblocodestino = 0;
    qint64 idsubblocodestino = 0;
    QString usuario; // the user's name

    [[nodiscard]] Json toJson() const;
};

} // namespace request

} // namespace dromik
