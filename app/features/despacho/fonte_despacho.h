/*
 * Sets the contract between the dispatch screens and whatever supplies their data: coroutine calls
 * whose QCoro::Task is awaited for a result or an exception. Some results feed the next call: an
 * idEmbarque leads to its porao values, those to tiers, the three together to items, and an item's
 * id to its sequence row. A second chain runs from blocks to sub-blocks to lots. The interface
 * holds no state, so the caller keeps the ids chosen so far and passes them again.
 */
#pragma once

#include "Interfaces/bloco.h"
#include "Interfaces/despacho.h"
#include "Interfaces/embarque_operacao.h"
#include "Interfaces/item_embarque.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace dromik {

// Where the dispatch screens get their data. Failures come as the calls raise them: FalhaApiDespacho for a
// failed request, a reply's own error for one of the wrong shape.
class FonteDespacho
{
public:
    // Virtual so that deleting through a FonteDespacho pointer runs the implementation's
    // destructor.
    virtual ~FonteDespacho() = default;

    [[nodiscard]] virtual QCoro::Task<QList<EmbarqueOperacao>> carregarEmbarques() = 0;
    [[nodiscard]] virtual QCoro::Task<QList<qint64>> carregarPoroes(qint64 idEmbarque) = 0;
    [[nodiscard]] virtual QCoro::Task<QList<qint64>> carregarTiers(qint64 idEmbarque, qint64 porao) = 0;
    [[nodiscard]] virtual QCoro::Task<QList<ItemEmbarque>> carregarItens(qint64 idEmbarque, qint64 porao, qint64 tier)
        = 0;
    [[nodiscard]] virtual QCoro::Task<LinhaSequenciaDespacho> carregarLinhaSequencia(qint64 idItemEmbarque) = 0;
    [[nodiscard]] virtual QCoro::Task<QList<CaminhaoDespacho>> carregarCaminhoes(QDateTime dia) = 0;
    [[nodiscard]] virtual QCoro::Task<QList<Bloco>> carregarBlocos() = 0;
    [[nodiscard]] virtual QCoro::Task<QList<Bloco>> carregarSubBlocos(qint64 idBloco) = 0;
    [[nodiscard]] virtual QCoro::Task<QList<LoteVano>> carregarLotesVano(qint64 idBloco, qint64 idSubBloco,
                                                                         qint64 idItemEmbarque)
        = 0;
    // Texts and requests go by value because a coroutine keeps its own copy of a value parameter,
    // while a reference could dangle across a suspension.
    [[nodiscard]] virtual QCoro::Task<UnitValidadaDespacho> validarUnit(QString codigoBarra, qint64 idItemEmbarque,
                                                                        QString usuario)
        = 0;
    [[nodiscard]] virtual QCoro::Task<DespachoRegistrado> despacharUnits(PedidoDespachoUnits pedido) = 0;
    [[nodiscard]] virtual QCoro::Task<DespachoRegistrado> despacharVano(PedidoDespachoVano pedido) = 0;
    [[nodiscard]] virtual QCoro::Task<TurnosDespacho> carregarTurnos() = 0;
    // The flag travels beside idTurno, so an empty id with semTurno set stays distinct from an
    // empty id without it.
    [[nodiscard]] virtual QCoro::Task<ListaTurnoDespacho>
    carregarListaTurno(QDateTime dia, std::optional<qint64> idEmbarque, std::optional<qint64> idTurno, bool semTurno)
        = 0;
};

} // namespace dromik
