/*
 * Turns numbers and sequence items into drop-down entries, and loads the list of loading
 * operations in id order. The functions keep no state of their own.
 */
#include "entradas_embarque.h"

#include "api/api.h"
#include "api/api_embarque.h"
#include "components/carga_e_envio/carregador_api.h"
#include "localization/tr3.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik::sequencia_navio {

EntradaDropdown entradaNumero(const qint64 &numero)
{
    EntradaDropdown entrada;
    // Zero keeps the key "0" although its title is blank, so the entry can still be told apart: 0
    // gives key "0" and no text, 3 gives "3" for both.
    entrada.chave = QString::number(numero);
    entrada.titulo = numero != 0 ? QString::number(numero) : QString();
    entrada.textoFiltro = entrada.titulo;
    return entrada;
}

EntradaDropdown entradaSequencia(const ItemEmbarque &item, const QString &rotuloSequencia)
{
    EntradaDropdown entrada;
    entrada.chave = QString::number(item.id);
    entrada.vazia = item.id == 0;
    // Only the exact value "N" reads as normal; anything else, an empty string included, is titled
    // as inverted.
    const bool normal = item.invertida == u"N"_s;
    entrada.titulo
        = (normal ? u"Normal"_s : tr3(u"Invertida"_s, u"Invertida"_s, u"Inverted"_s)) + u" - "_s + item.qttipo;
    entrada.subtitulo
        = rotuloSequencia + QString::number(item.sequencia) + u" - IDItem "_s + QString::number(item.iditem);
    entrada.destacada = item.estado;
    entrada.textoFiltro = item.toString();
    return entrada;
}

QCoro::Task<QList<EmbarqueOperacao>> carregarEmbarques(Api *api)
{
    QList<EmbarqueOperacao> embarques = co_await soALista(api->embarque().CarregarEmbarques());
    // Stable, so operations with equal ids stay in the order they were received.
    std::stable_sort(embarques.begin(), embarques.end(),
                     [](const EmbarqueOperacao &a, const EmbarqueOperacao &b) { return a.id < b.id; });
    co_return embarques;
}

} // namespace dromik::sequencia_navio
