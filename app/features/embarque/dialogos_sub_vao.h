#pragma once

// The dialogs of loading by sub-bay, shown through the UI port: a refused loading or read, and the
// quantity loaded from each sub-bay. Each completes when its dialog closes.

#include "Interfaces/erro_embarque.h"
#include "Interfaces/resultado_embarque_sub_vao.h"
#include "components/porta/ui_port.h"

#include <QCoroTask>
#include <QList>

#include <functional>

namespace dromik::embarque {

// With `onEmbarcarUnits`, an occupied sub-bay also offers "Embarcar Units", which closes the dialog and
// then runs it.
[[nodiscard]] QCoro::Task<> mostrarErroEmbarque(UiPort *ui, ErroEmbarque erro,
                                                std::function<void()> onEmbarcarUnits = {});
[[nodiscard]] QCoro::Task<> mostrarSucessoPorSubVao(UiPort *ui, QList<SubVaoEmbarcado> subvaos);

} // namespace dromik::embarque
