#pragma once

#include "Interfaces/lote.h"

#include <QCoroTask>
#include <QList>

namespace dromik {

class Api;

// The registry read service: storage lots. Made and owned by Api (Api::cadastro()).
class ApiCadastro
{
public:
    explicit ApiCadastro(Api &api)
        : m_api(api)
    { }

    [[nodiscard]] QCoro::Task<QList<Lote>> CarregarLotes();
    // A list holding the lot, empty when it is unknown or the call failed.
    [[nodiscard]] QCoro::Task<QList<Lote>> getLoteById(qint64 idLote);

private:
    Api &m_api;
};

} // namespace dromik
