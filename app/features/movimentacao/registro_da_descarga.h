#pragma once

#include "Interfaces/desembarque_importacao.h"

#include <QCoroTask>
#include <QString>

#include <functional>

namespace dromik {

class Api;
class UiPort;

namespace desembarque {

// Posts the discharge `pedido` and, when the server took it and it left the consignment with nothing more to
// discharge (`inteira`), registers the consignment's discharge with the planner: one piece under the client,
// so the planner hears of it whatever becomes of the screen, and a refusal is told by name. `aoRegistrar`
// runs after an accepted registration: the screen's own update, which checks the screen still wants it.
// Gives the post's answer.
[[nodiscard]] QCoro::Task<QString> desembarcar(Api *api, UiPort *ui, DesembarqueImportacao pedido, bool inteira,
                                               std::function<void()> aoRegistrar);

} // namespace desembarque
} // namespace dromik
