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

class Api;

// The truck dispatch calls: from a vessel's loading operation to its holds, tiers, items and the current
// sequence line; bays, sub-bays and the lots in a bay; the validation of a unit read; the two dispatches; the
// day's trucks, the shifts and a shift's dispatch list. Every failed request raises FalhaApiDespacho; a reply
// of the wrong shape raises its own error. Made and owned by Api (Api::despacho()).
class ApiDespacho
{
public:
    explicit ApiDespacho(Api &api)
        : m_api(api)
    { }

    [[nodiscard]] QCoro::Task<QList<EmbarqueOperacao>> carregarEmbarquesDespacho();
    [[nodiscard]] QCoro::Task<QList<qint64>> carregarPoroesDespacho(qint64 idEmbarque);
    [[nodiscard]] QCoro::Task<QList<qint64>> carregarTiersDespacho(qint64 idEmbarque, qint64 porao);
    [[nodiscard]] QCoro::Task<QList<ItemEmbarque>> carregarItensEmbarqueDespacho(qint64 idEmbarque, qint64 porao,
                                                                                 qint64 tier);
    [[nodiscard]] QCoro::Task<LinhaSequenciaDespacho> carregarLinhaSequenciaDespacho(qint64 idItemEmbarque);
    // The trucks of the day `dia` (its own date, whatever the time).
    [[nodiscard]] QCoro::Task<QList<CaminhaoDespacho>> carregarCaminhoesDespacho(QDateTime dia);
    [[nodiscard]] QCoro::Task<QList<Bloco>> carregarBlocosDespacho();
    // One Bloco per sub-bay of the bay.
    [[nodiscard]] QCoro::Task<QList<Bloco>> carregarSubBlocosDespacho(qint64 idBloco);
    // A reply that is no list gives an empty list.
    [[nodiscard]] QCoro::Task<QList<LoteVano>> carregarLotesVanoDespacho(qint64 idBloco, qint64 idSubBloco,
                                                                         qint64 idItemEmbarque);
    [[nodiscard]] QCoro::Task<UnitValidadaDespacho> validarUnitDespacho(QString codigoBarra, qint64 idItemEmbarque,
                                                                        QString usuario);
    [[nodiscard]] QCoro::Task<DespachoRegistrado> despacharUnits(PedidoDespachoUnits pedido);
    [[nodiscard]] QCoro::Task<DespachoRegistrado> despacharVano(PedidoDespachoVano pedido);
    [[nodiscard]] QCoro::Task<TurnosDespacho> carregarTurnosDespacho();
    // The dispatches of the day; with `semTurno` those without a shift (any shift id is then ignored), else
    // those of the shift given, if any; of one loading operation when given.
    [[nodiscard]] QCoro::Task<ListaTurnoDespacho> carregarListaTurnoDespacho(QDateTime dia,
                                                                             std::optional<qint64> idEmbarque,
                                                                             std::optional<qint64> idTurno,
                                                                             bool semTurno);

private:
    Api &m_api;
};

} // namespace dromik
