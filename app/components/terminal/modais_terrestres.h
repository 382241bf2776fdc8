#pragma once

#include "Interfaces/modal_model.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>

namespace dromik {

class Api;

// The transport modes of the screens that deal in vehicles: every mode the server lists but the vessels'
// ("MARITIMO", spelled so; "Maritimo" stays).
[[nodiscard]] QList<ModalModel> semMaritimo(QList<ModalModel> modais);
// The server's modes without it.
[[nodiscard]] QCoro::Task<QList<ModalModel>> modaisSemMaritimo(Api *api);

} // namespace dromik
