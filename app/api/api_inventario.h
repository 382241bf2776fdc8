#pragma once

#include "Interfaces/inventario.h"

#include <QCoroTask>
#include <QString>

namespace dromik {

class Api;

// The stock-count controller (Inventario) of the registry write service: one product counted in a block or
// in a block section. The callers count "OK" as done. Made and owned by Api (Api::inventario()).
class ApiInventario
{
public:
    explicit ApiInventario(Api &api)
        : m_api(api)
    { }

    [[nodiscard]] QCoro::Task<QString> postInventario(Inventario inventario);
    [[nodiscard]] QCoro::Task<QString> postInventarioQuadra(Inventario inventario);

private:
    Api &m_api;
};

} // namespace dromik
