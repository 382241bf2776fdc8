/*
 * Drops transport modes by an exact, case-sensitive match on their description;
 * modaisSemMaritimo() awaits the server's list and filters the result.
 */
#include "modais_terrestres.h"

#include "api/api.h"
#include "api/api_viagem.h"

using namespace Qt::StringLiterals;

namespace dromik {

QList<ModalModel> semMaritimo(QList<ModalModel> modais)
{
    modais.removeIf([](const ModalModel &modal) { return modal.descricao == u"MARITIMO"; });
    return modais;
}

QCoro::Task<QList<ModalModel>> modaisSemMaritimo(Api *api)
{
    co_return semMaritimo(co_await api->viagem().getModais());
}

} // namespace dromik
