#pragma once

#include "Interfaces/nfxml.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>

namespace dromik {

class Api;

// The invoices the server gives for a unit's code, or the text the clerk is shown for a lookup that failed.
struct NotasDaUnit {
    QList<Nfxml> notas;
    QString erro;
};

// The receiving forms that find the invoice by the unit read look it up here; a null client finds nothing.
[[nodiscard]] QCoro::Task<NotasDaUnit> buscarNotasDaUnit(Api *api, QString codigo);

} // namespace dromik
