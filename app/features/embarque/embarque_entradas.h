#pragma once

#include "Interfaces/embarque_operacao.h"
#include "Interfaces/item_embarque.h"
#include "Interfaces/placas_semirreboque_embarque.h"
#include "components/controles/entrada_dropdown.h"
#include "components/terminal/entradas_embarque.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>

namespace dromik {
class Api;
}

namespace dromik::embarque {

// The kit's entries and operation list, under the names these screens have always used.
using sequencia_navio::carregarEmbarques;
using sequencia_navio::entradaNumero;
using sequencia_navio::entradaSequencia;
// A sequence with its shipment, so that sequences of two shipments tell apart: in the list "Remessa: <remessa>"
// under the sequence line; chosen, " - Remessa <remessa>" in the title over the sequence line alone (the
// extras "tituloEscolhido" and "subtituloEscolhido"). `palavraRemessa` is the screen's word for a shipment.
[[nodiscard]] EntradaDropdown entradaSequenciaComRemessa(const ItemEmbarque &item, const QString &palavraRemessa);
// The plate list searches on the server's answer: part of a plate in any letter case finds it; by id.
[[nodiscard]] QCoro::Task<QList<PlacasSemirreboqueEmbarque>> carregarPlacas(Api *api, QString busca);

} // namespace dromik::embarque
