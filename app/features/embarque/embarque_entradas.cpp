/*
 * Builds the drop-down entry of a sequence with its shipment, and filters and sorts the
 * semi-trailer plates here from one full server answer.
 */
#include "embarque_entradas.h"

#include "api/api.h"
#include "api/api_embarque.h"
#include "components/carga_e_envio/carregador_api.h"
#include "localization/tr3.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik::embarque {

EntradaDropdown entradaSequenciaComRemessa(const ItemEmbarque &item, const QString &palavraRemessa)
{
    EntradaDropdown entrada = entradaSequencia(item, tr3(u"Sequência "_s, u"Secuencia "_s, u"Sequence "_s));
    // The extras must copy the title and subtitle before the shipment is appended to the subtitle
    // below, or the chosen text would name it twice.
    entrada.extras.insert(u"tituloEscolhido"_s, entrada.titulo + u" - "_s + palavraRemessa + u' ' + item.remessa);
    entrada.extras.insert(u"subtituloEscolhido"_s, entrada.subtitulo);
    entrada.subtitulo += u"\n"_s + palavraRemessa + u": "_s + item.remessa;
    return entrada;
}

QCoro::Task<QList<PlacasSemirreboqueEmbarque>> carregarPlacas(Api *api, QString busca)
{
    const QList<PlacasSemirreboqueEmbarque> todas = co_await soALista(api->embarque().GetPlacasSemirreboqueByData());
    QList<PlacasSemirreboqueEmbarque> placas;
    // Both sides are compared in upper case, so "c1d" finds "ABC1D23"; an empty search keeps the
    // whole list.
    const QString procurada = busca.toUpper();
    for (const PlacasSemirreboqueEmbarque &placa : todas)
        if (procurada.isEmpty() || placa.placaveiculo.toUpper().contains(procurada))
            placas << placa;
    // Being stable, the sort leaves plates with the same id in the server's order.
    std::stable_sort(
        placas.begin(), placas.end(),
        [](const PlacasSemirreboqueEmbarque &a, const PlacasSemirreboqueEmbarque &b) { return a.id < b.id; });
    co_return placas;
}

} // namespace dromik::embarque
