#pragma once

#include "Interfaces/nfxml.h"
#include "utils/iso_date_time.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QSet>

#include <functional>
#include <memory>

namespace dromik {

class Api;
class UiPort;

namespace gate {

// The invoice way of a trip's gate-in (`entrada`) or gate-out: each invoice of `nfs` not yet in `feitas` and
// without a gate time of that way on the server is registered at the gate at the clock's moment, one after the
// other, and added to `feitas` once through. A refusal is shown through `ui` without waiting while `tela` lives,
// and the next invoice goes on; once `tela` is gone the refusals are told together at the end. It runs to the
// last invoice in a frame no screen holds, so leaving mid-way leaves no trip half gated, and it is out on the
// trip meanwhile: a second run on the trip starts only after it.
[[nodiscard]] QCoro::Task<> registrarPorNota(Api *api, UiPort *ui, QPointer<QObject> tela,
                                             std::function<IsoDateTime()> relogio, QList<Nfxml> nfs, bool entrada,
                                             std::shared_ptr<QSet<qint64>> feitas);

// Whether the server already holds the invoice's gate time of that way.
[[nodiscard]] bool jaPassou(const Nfxml &nf, bool entrada);

} // namespace gate
} // namespace dromik
