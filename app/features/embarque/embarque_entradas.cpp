#include "embarque_entradas.h"

#include "api/api.h"
#include "api/api_embarque.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik::embarque {

QCoro::Task<QList<PlacasSemirreboqueEmbarque>> carregarPlacas(QPointer<Api> api, QString busca)
{
    if (!api)
        co_return {};
    const QList<PlacasSemirreboqueEmbarque> todas = co_await api->embarque().GetPlacasSemirreboqueByData();
    QList<PlacasSemirreboqueEmbarque> placas;
    const QString procurada = busca.toUpper();
    for (const PlacasSemirreboqueEmbarque &placa : todas)
        if (procurada.isEmpty() || placa.placaveiculo.toUpper().contains(procurada))
            placas << placa;
    std::stable_sort(
        placas.begin(), placas.end(),
        [](const PlacasSemirreboqueEmbarque &a, const PlacasSemirreboqueEmbarque &b) { return a.id < b.id; });
    co_return placas;
}

} // namespace dromik::embarque
