#pragma once

#include "Interfaces/embarque_operacao.h"
#include "Interfaces/item_embarque.h"
#include "components/controles/entrada_dropdown.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>

namespace dromik {
class Api;
}

namespace dromik::sequencia_navio {

// The entries of the lists every screen that picks a vessel's sequence shares: a hold or tier number (0 shows
// blank, not as no choice), and a sequence, whose subtitle begins with `rotuloSequencia` ("Sequência " on one
// screen, "Sequencia " on another). A loaded sequence is marked (destacada): SequenciaEmbarqueDelegate draws
// its title grey.
[[nodiscard]] EntradaDropdown entradaNumero(const qint64 &numero);
[[nodiscard]] EntradaDropdown entradaSequencia(const ItemEmbarque &item, const QString &rotuloSequencia);
// The operation list: every loading operation, by id.
[[nodiscard]] QCoro::Task<QList<EmbarqueOperacao>> carregarEmbarques(Api *api);

} // namespace dromik::sequencia_navio
