#pragma once

#include "Interfaces/aprovar_estufagem_request.h"
#include "Interfaces/booking_agrupado.h"
#include "Interfaces/booking_consolidado.h"
#include "Interfaces/booking_item.h"
#include "Interfaces/booking_item_consolidado_model.h"
#include "Interfaces/confirmar_estufagem_request.h"
#include "Interfaces/container_por_nome_booking.h"
#include "Interfaces/efetuar_estufagem.h"
#include "Interfaces/liberar_estufagem.h"
#include "Interfaces/record/json.h"
#include "utils/carregado.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace dromik {

class Api;

// The six photos of a container, in order: the closed door, the closed container, the container half
// loaded, photos 4 to 6; each a base64 text, or none.
using FotosContainer = std::array<std::optional<QString>, 6>;

// The container work of the export side. On the loading service: the consolidation plan, its containers,
// their confirmation and approval (PlanejamentoEstufagem), and the two stuffing calls of the loading
// controller (DromikEmbarque) behind the partner withdrawal and the stuffing transfer. On the warehouse
// service: bookings, their containers and units, stuffing, unstuffing and the containers' photos (Booking,
// BookingItem), the writes included. The writes' callers count "OK" as done and show any other text; a few
// failures read in the current language. Made and owned by Api (Api::estufagem()).
class ApiEstufagem
{
public:
    explicit ApiEstufagem(Api &api)
        : m_api(api)
    { }

    // --- consolidation
    [[nodiscard]] QCoro::Task<Carregado<QList<BookingConsolidado>>> GetBookingConsolidados();
    // Never asks for the photos.
    [[nodiscard]] QCoro::Task<Carregado<QList<BookingItemConsolidadoModel>>>
    GetBookingItemConsolidadas(qint64 idBooking, qint64 idsubvao);
    // "OK" on status 200, whatever the reply; another success's reply, or "Erro" when it is empty. A refusal
    // gives the error body trimmed, or when it says nothing the localized reason.
    [[nodiscard]] QCoro::Task<QString> PutConfirmarEstufagem(ConfirmarEstufagemRequest request);
    // True only on status 200; false for any other success and on every failure.
    [[nodiscard]] QCoro::Task<bool> PutAprovarEstufagem(AprovarEstufagemRequest request);

    // --- stuffing
    [[nodiscard]] QCoro::Task<Carregado<QList<BookingAgrupado>>> GetBookingsAgrupadosPorNome();
    [[nodiscard]] QCoro::Task<Carregado<QList<ContainerPorNomeBooking>>>
    GetContainersPorNomeBooking(QString nomebooking);
    // The bar codes of the units already stuffed into the container ("" for an entry without one).
    [[nodiscard]] QCoro::Task<Carregado<QStringList>> GetUnitsByBookingItem(qint64 idBookingItem);
    // The server's verdict on a unit read into the container ("OK" accepts it), checked for the session's
    // user; the error body when refused, the localized reason without an answer.
    [[nodiscard]] QCoro::Task<QString> GetValidarUnitEstufagem(QString codigobarra, qint64 idBooking,
                                                               qint64 idBookingItem);
    // A list although the caller takes the first; no answer gives an empty list, an error answer raises.
    [[nodiscard]] QCoro::Task<Carregado<QList<BookingItem>>> GetBookingItem(qint64 id);
    // The three writes: "OK" on status 200; another success's reply, which must be text; a failure the
    // localized reason followed by the error body, or by the failure's message without an answer.
    [[nodiscard]] QCoro::Task<QString> PostEfetuarEstufagem(EfetuarEstufagem estufagem, QString usuario);
    [[nodiscard]] QCoro::Task<QString> PutEfetuarDesestufagem(qint64 idBooking, qint64 idContainer, QString usuario);
    [[nodiscard]] QCoro::Task<QString> AtualizarFotosContainer(qint64 idbookingitem, FotosContainer fotos,
                                                               QString userupd);
    // The reply as it came (an object of photo texts, or a list holding one), always there; marked as failed, an
    // error answer's body, or an empty object without an answer.
    [[nodiscard]] QCoro::Task<Carregado<std::optional<Json>>> GetFotosContainerByIdBooking(qint64 idbookingItem);

    // --- partner withdrawal and stuffing transfer
    [[nodiscard]] QCoro::Task<QString> DromikEmbarqueLiberarEstufagem(LiberarEstufagem request);
    [[nodiscard]] QCoro::Task<QString> DromikEmbarqueTransferenciaEstufagem(LiberarEstufagem request);

private:
    Api &m_api;
};

} // namespace dromik
