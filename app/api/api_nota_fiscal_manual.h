#pragma once

#include "Interfaces/nfmanual.h"
#include "Interfaces/unit.h"
#include "utils/carregado.h"

#include <QCoroTask>
#include <QList>

namespace dromik {

class Api;

// The manual-invoice controller (NotaFiscalManual) of the receiving read service: the invoices the returns
// and the import exit pick from, and their units. Made and owned by Api (Api::notaFiscalManual()).
class ApiNotaFiscalManual
{
public:
    explicit ApiNotaFiscalManual(Api &api)
        : m_api(api)
    { }

    [[nodiscard]] QCoro::Task<Carregado<QList<Nfmanual>>> CarregarNFSManuais();
    [[nodiscard]] QCoro::Task<Carregado<QList<Nfmanual>>> CarregarNFSManuaisNaoFinalizado();
    [[nodiscard]] QCoro::Task<Carregado<QList<Nfmanual>>> CarregarNFSManuaisNaoFinalizadoSubVao();
    [[nodiscard]] QCoro::Task<Carregado<QList<Unit>>> CarregarUnitsNFManual(qint64 idNota);

private:
    Api &m_api;
};

} // namespace dromik
