/*
 * Declares the data source that answers the dispatch screens from the REST client. Callers work
 * through the FonteDespacho interface, and each override hands its arguments to the ApiDespacho
 * reached through the one Api given at construction. That reference is the object's whole state.
 */
#pragma once

#include "fonte_despacho.h"

#include <QPointer>

namespace dromik {

// Forward declarations are enough here, as the header uses both types by reference alone; the
// source file needs their full definitions to call them.
class Api;
class ApiDespacho;

// The dispatch calls of the REST client, each passed on as it is: no cache, no retry.
class FonteDespachoApi : public FonteDespacho
{
public:
    // Explicit, so an Api is not turned into a source by an implicit conversion.
    explicit FonteDespachoApi(Api &api);

    [[nodiscard]] QCoro::Task<QList<EmbarqueOperacao>> carregarEmbarques() override;
    [[nodiscard]] QCoro::Task<QList<qint64>> carregarPoroes(qint64 idEmbarque) override;
    [[nodiscard]] QCoro::Task<QList<qint64>> carregarTiers(qint64 idEmbarque, qint64 porao) override;
    [[nodiscard]] QCoro::Task<QList<ItemEmbarque>> carregarItens(qint64 idEmbarque, qint64 porao, qint64 tier) override;
    [[nodiscard]] QCoro::Task<LinhaSequenciaDespacho> carregarLinhaSequencia(qint64 idItemEmbarque) override;
    [[nodiscard]] QCoro::Task<QList<CaminhaoDespacho>> carregarCaminhoes(QDateTime dia) override;
    [[nodiscard]] QCoro::Task<QList<Bloco>> carregarBlocos() override;
    [[nodiscard]] QCoro::Task<QList<Bloco>> carregarSubBlocos(qint64 idBloco) override;
    [[nodiscard]] QCoro::Task<QList<LoteVano>> carregarLotesVano(qint64 idBloco, qint64 idSubBloco,
                                                                 qint64 idItemEmbarque) override;
    [[nodiscard]] QCoro::Task<UnitValidadaDespacho> validarUnit(QString codigoBarra, qint64 idItemEmbarque,
                                                                QString usuario) override;
    [[nodiscard]] QCoro::Task<DespachoRegistrado> despacharUnits(PedidoDespachoUnits pedido) override;
    [[nodiscard]] QCoro::Task<DespachoRegistrado> despacharVano(PedidoDespachoVano pedido) override;
    [[nodiscard]] QCoro::Task<TurnosDespacho> carregarTurnos() override;
    [[nodiscard]] QCoro::Task<ListaTurnoDespacho> carregarListaTurno(QDateTime dia, std::optional<qint64> idEmbarque,
                                                                     std::optional<qint64> idTurno,
                                                                     bool semTurno) override;

private:
    // Const, yet gives a mutable ApiDespacho: constness of this object does not extend to what a
    // reference member refers to.
    [[nodiscard]] ApiDespacho &api() const;

    // Not owned. Being a reference, it cannot be set to another client later, and it rules out
    // assignment between sources.
    Api &m_api;
};

} // namespace dromik
