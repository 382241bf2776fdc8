/*
 * Passes dispatch requests on to the REST client, one coroutine per call. Each method takes the
 * ApiDespacho from the shared Api, starts the matching request, holds its task in a local and
 * awaits it. The result is returned unchanged, and an exception raised by the request leaves
 * through the same await to whoever awaits the outer task. Nothing is kept between calls, so
 * overlapping requests share no state here.
 */
#include "fonte_despacho_api.h"

#include "api/api.h"
#include "api/api_despacho.h"

namespace dromik {

// Keeps a reference and takes no ownership: the Api must outlive this object.
FonteDespachoApi::FonteDespachoApi(Api &api)
    : m_api(api)
{ }

// Asks the Api for its dispatch part at each call, so no second reference has to be kept in step
// with it.
ApiDespacho &FonteDespachoApi::api() const
{
    return m_api.despacho();
}

// Each call is made before its await: g++ 12 may destroy twice a temporary that lives across one.

QCoro::Task<QList<EmbarqueOperacao>> FonteDespachoApi::carregarEmbarques()
{
    // The named task lives in the coroutine's frame until the reply comes. QCoro tasks start at
    // once, so api() is reached during the call itself; after the await the body touches chamada
    // alone, not this object's members. The methods below follow the same steps.
    QCoro::Task<QList<EmbarqueOperacao>> chamada = api().carregarEmbarquesDespacho();
    co_return co_await std::move(chamada);
}

QCoro::Task<QList<qint64>> FonteDespachoApi::carregarPoroes(qint64 idEmbarque)
{
    QCoro::Task<QList<qint64>> chamada = api().carregarPoroesDespacho(idEmbarque);
    co_return co_await std::move(chamada);
}

QCoro::Task<QList<qint64>> FonteDespachoApi::carregarTiers(qint64 idEmbarque, qint64 porao)
{
    QCoro::Task<QList<qint64>> chamada = api().carregarTiersDespacho(idEmbarque, porao);
    co_return co_await std::move(chamada);
}

QCoro::Task<QList<ItemEmbarque>> FonteDespachoApi::carregarItens(qint64 idEmbarque, qint64 porao, qint64 tier)
{
    QCoro::Task<QList<ItemEmbarque>> chamada = api().carregarItensEmbarqueDespacho(idEmbarque, porao, tier);
    co_return co_await std::move(chamada);
}

QCoro::Task<LinhaSequenciaDespacho> FonteDespachoApi::carregarLinhaSequencia(qint64 idItemEmbarque)
{
    QCoro::Task<LinhaSequenciaDespacho> chamada = api().carregarLinhaSequenciaDespacho(idItemEmbarque);
    co_return co_await std::move(chamada);
}

QCoro::Task<QList<CaminhaoDespacho>> FonteDespachoApi::carregarCaminhoes(QDateTime dia)
{
    // The frame's own copy of the day is not needed again, so it can be moved into the request.
    QCoro::Task<QList<CaminhaoDespacho>> chamada = api().carregarCaminhoesDespacho(std::move(dia));
    co_return co_await std::move(chamada);
}

QCoro::Task<QList<Bloco>> FonteDespachoApi::carregarBlocos()
{
    QCoro::Task<QList<Bloco>> chamada = api().carregarBlocosDespacho();
    co_return co_await std::move(chamada);
}

QCoro::Task<QList<Bloco>> FonteDespachoApi::carregarSubBlocos(qint64 idBloco)
{
    QCoro::Task<QList<Bloco>> chamada = api().carregarSubBlocosDespacho(idBloco);
    co_return co_await std::move(chamada);
}

QCoro::Task<QList<LoteVano>> FonteDespachoApi::carregarLotesVano(qint64 idBloco, qint64 idSubBloco,
                                                                 qint64 idItemEmbarque)
{
    QCoro::Task<QList<LoteVano>> chamada = api().carregarLotesVanoDespacho(idBloco, idSubBloco, idItemEmbarque);
    co_return co_await std::move(chamada);
}

QCoro::Task<UnitValidadaDespacho> FonteDespachoApi::validarUnit(QString codigoBarra, qint64 idItemEmbarque,
                                                                QString usuario)
{
    // Both texts are moved out of the frame's copies; the caller's strings are unaffected unless
    // it moved them in itself.
    QCoro::Task<UnitValidadaDespacho> chamada
        = api().validarUnitDespacho(std::move(codigoBarra), idItemEmbarque, std::move(usuario));
    co_return co_await std::move(chamada);
}

QCoro::Task<DespachoRegistrado> FonteDespachoApi::despacharUnits(PedidoDespachoUnits pedido)
{
    // The request is moved into the call, so nothing is left here to send a second time. Repeating
    // a dispatch takes a new call with a new pedido from the caller.
    QCoro::Task<DespachoRegistrado> chamada = api().despacharUnits(std::move(pedido));
    co_return co_await std::move(chamada);
}

QCoro::Task<DespachoRegistrado> FonteDespachoApi::despacharVano(PedidoDespachoVano pedido)
{
    QCoro::Task<DespachoRegistrado> chamada = api().despacharVano(std::move(pedido));
    co_return co_await std::move(chamada);
}

QCoro::Task<TurnosDespacho> FonteDespachoApi::carregarTurnos()
{
    QCoro::Task<TurnosDespacho> chamada = api().carregarTurnosDespacho();
    co_return co_await std::move(chamada);
}

QCoro::Task<ListaTurnoDespacho> FonteDespachoApi::carregarListaTurno(QDateTime dia, std::optional<qint64> idEmbarque,
                                                                     std::optional<qint64> idTurno, bool semTurno)
{
    // Empty optionals go through as they are: no default vessel or shift is put in their place,
    // and semTurno is not checked against idTurno.
    QCoro::Task<ListaTurnoDespacho> chamada
        = api().carregarListaTurnoDespacho(std::move(dia), idEmbarque, idTurno, semTurno);
    co_return co_await std::move(chamada);
}

} // namespace dromik
