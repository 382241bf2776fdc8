#pragma once

#include "Interfaces/embarque_operacao.h"
#include "Interfaces/embarque_operacao_carga_solta.h"
#include "Interfaces/equipamento.h"
#include "Interfaces/item_embarque.h"
#include "Interfaces/placas_semirreboque_embarque.h"
#include "Interfaces/porao_info.h"
#include "Interfaces/porto.h"
#include "Interfaces/remessa_simplificada.h"
#include "Interfaces/seq_planner.h"
#include "Interfaces/tarefa_terno.h"
#include "Interfaces/terno.h"
#include "Interfaces/unit.h"
#include "utils/carregado.h"

#include <QCoroTask>
#include <QList>

#include <variant>

namespace dromik {

class Api;

// What a hold or tier lookup gives: summaries when the user holds the lookup's key, bare numbers otherwise.
// A failed call gives no numbers. The callers tell the two apart by the kind, not by asking again.
template<class R> using ResumosOuNumeros = std::variant<QList<qint64>, QList<R>>;

// What the loading screens show before and while units go on board: the loading operations and their
// holds, tiers, items and units (Embarque, ItensEmbarque of the loading read service), the planner's
// shipments, sequences and ports, the gangs, their tasks and the handling equipment (loading write service)
// and the trucks scheduled for loading. Every lookup gives an empty list on a network failure, in reply
// order. Made and owned by Api (Api::embarque()).
class ApiEmbarque
{
public:
    explicit ApiEmbarque(Api &api)
        : m_api(api)
    { }

    [[nodiscard]] QCoro::Task<Carregado<QList<EmbarqueOperacao>>> CarregarEmbarques();
    // One address read with two records.
    [[nodiscard]] QCoro::Task<Carregado<QList<EmbarqueOperacao>>> CarregarEmbarqueOperacaoCargaSolta();
    [[nodiscard]] QCoro::Task<Carregado<QList<carga_solta::EmbarqueOperacaoCargaSolta>>>
    GetAllEmbarqueOperacaoCargaSolta();

    // Hold and tier numbers; the Info twins make the same request and read it by the session user's key
    // ("func-adicionar-sigla-terno", "func-buscar-tiers-porao-embarque") at the moment the reply comes.
    [[nodiscard]] QCoro::Task<Carregado<QList<qint64>>> GetEmbarqueItemPoroes(qint64 idEmbarque);
    [[nodiscard]] QCoro::Task<ResumosOuNumeros<PoraoInfo>> GetEmbarqueItemPoroesInfo(qint64 idEmbarque);
    [[nodiscard]] QCoro::Task<Carregado<QList<qint64>>> GetEmbarqueItemTiers(qint64 idEmbarque, qint64 porao);
    [[nodiscard]] QCoro::Task<ResumosOuNumeros<TierInfo>> GetEmbarqueItemTiersInfo(qint64 idEmbarque, qint64 porao);

    [[nodiscard]] QCoro::Task<Carregado<QList<ItemEmbarque>>> getSequenciasByIdEmbarque(qint64 idEmbarque);
    [[nodiscard]] QCoro::Task<Carregado<QList<ItemEmbarque>>> GetItemsEmbarquePoraoTier(qint64 idEmbarque, qint64 porao,
                                                                                        qint64 tier);
    [[nodiscard]] QCoro::Task<Carregado<QList<ItemEmbarque>>> GetItemsEmbarquePendentesPorao(qint64 idEmbarque,
                                                                                             qint64 porao);
    [[nodiscard]] QCoro::Task<Carregado<QList<ItemEmbarque>>> GetItemsEmbarqueLidosPorao(qint64 idEmbarque,
                                                                                         qint64 porao);
    [[nodiscard]] QCoro::Task<Carregado<QList<Unit>>> UnitsItemEmbarque(qint64 idItemEmbarque);

    // The planner; the callers pass an item's "iditem". A 401 on the sequence raises ApiException.
    [[nodiscard]] QCoro::Task<Carregado<QList<RemessaSimplificada>>> CarregarRemessaDromik(qint64 IdSequencia);
    [[nodiscard]] QCoro::Task<Carregado<QList<SeqPlanner>>> GetSequenciaPlanner(qint64 iditem);
    [[nodiscard]] QCoro::Task<Carregado<QList<Porto>>> getAllPortos();

    [[nodiscard]] QCoro::Task<Carregado<QList<Terno>>> CarregarTernos();
    [[nodiscard]] QCoro::Task<Carregado<QList<TarefaTerno>>> getTarefasAtivasTernoByIdTerno(qint64 idTerno);
    [[nodiscard]] QCoro::Task<Carregado<QList<Equipamento>>> CarregarEquipamentos();
    // No date travels: the service picks the day.
    [[nodiscard]] QCoro::Task<Carregado<QList<PlacasSemirreboqueEmbarque>>> GetPlacasSemirreboqueByData();

private:
    Api &m_api;
};

} // namespace dromik
