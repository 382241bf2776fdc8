#pragma once

#include <QCoroTask>
#include <QtGlobal>

#include <functional>

namespace dromik {

class Api;
class UiPort;

namespace desembarque {

// Registers with the planner the discharge of consignment `idRemessa`, discharged whole, under the client:
// it goes whatever becomes of the screen that discharged it, and a refusal is told by name. `aoRegistrar`
// runs after an accepted registration: the screen's own update, which checks the screen still wants it.
[[nodiscard]] QCoro::Task<> registrarDescarga(Api *api, UiPort *ui, qint64 idRemessa,
                                              std::function<void()> aoRegistrar);

} // namespace desembarque
} // namespace dromik
