#pragma once

#include "Interfaces/nfxml.h"
#include "utils/iso_date_time.h"

#include <QCoroTask>
#include <QList>
#include <QSet>

#include <functional>
#include <memory>

namespace dromik {

class Api;
class UiPort;

namespace gate {

// The invoice way of a trip's gate-in (`entrada`) or gate-out: each invoice of `nfs` not yet in `feitas` is
// registered at the gate at the clock's moment, one after the other, and added to `feitas` once through; a
// refusal is shown through `ui` without waiting, and the next invoice goes on. It runs to the last invoice in a
// frame no screen holds, so leaving mid-way leaves no trip half gated.
[[nodiscard]] QCoro::Task<> registrarPorNota(Api *api, UiPort *ui, std::function<IsoDateTime()> relogio,
                                             QList<Nfxml> nfs, bool entrada, std::shared_ptr<QSet<qint64>> feitas);

} // namespace gate
} // namespace dromik
