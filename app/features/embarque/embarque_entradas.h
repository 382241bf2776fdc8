#pragma once

#include "Interfaces/embarque_operacao.h"
#include "Interfaces/item_embarque.h"
#include "Interfaces/placas_semirreboque_embarque.h"
#include "components/entrada_dropdown.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>

namespace dromik {
class Api;
}

namespace dromik::embarque {

// The entries of the lists the sequence loading screens share: a hold or tier number (0 shows blank, not as
// no choice), and a sequence, whose subtitle begins with `rotuloSequencia` ("Sequência " on one screen,
// "Sequencia " on the other). A loaded sequence is marked (destacada): its delegate draws the title grey.
[[nodiscard]] EntradaDropdown entradaNumero(const qint64 &numero);
[[nodiscard]] EntradaDropdown entradaSequencia(const ItemEmbarque &item, const QString &rotuloSequencia);
// The operation list: every loading operation, by id.
[[nodiscard]] QCoro::Task<QList<EmbarqueOperacao>> carregarEmbarques(QPointer<Api> api);
// The plate list searches on the server's answer: part of a plate in any letter case finds it; by id.
[[nodiscard]] QCoro::Task<QList<PlacasSemirreboqueEmbarque>> carregarPlacas(QPointer<Api> api, QString busca);

} // namespace dromik::embarque
