#pragma once

// The weighing ticket of one vehicle schedule, from which the ticket screen prints it: plates, carrier,
// driver, the two weighings and the net weight, the invoices carried, and the gate-in and gate-out times.

#include "record/record_decl.h"
#include "utils/iso_date_time.h"

#include <QList>
#include <QString>

#include <optional>

namespace dromik {

// A gate time of a ticket: read from ISO-8601 text like any date, but written as the whole milliseconds
// since 1970-01-01T00:00:00Z at or below the instant (before the epoch, toward minus infinity).
class HoraPortaria : public IsoDateTime
{
public:
    HoraPortaria() = default;
    HoraPortaria(const IsoDateTime &momento) // NOLINT(google-explicit-constructor): it is a date
        : IsoDateTime(momento)
    { }

    [[nodiscard]] qint64 millisegundosDesdeEpoca() const;
};

// The driver on a ticket; its text form is labelled "Motorista".
struct MotoristaTicket {
    QString nome;
    QString documento;

    DROMIK_RECORD(MotoristaTicket)
};

// One invoice on a ticket; its text form is labelled "Nota". The weight is always a real (1500 reads 1500.0).
struct NotaTicket {
    qint64 id = 0;
    QString numSerie;
    QString codigoProduto;
    double peso = 0.0;

    DROMIK_RECORD(NotaTicket)
};

// The driver and the invoices must be there: a ticket without them does not read. The gate times are read
// from "dtEntradaPortaria" and "dtSaidaPortaria" and written under "dataEntradaPortaria" and
// "dataSaidaPortaria", so reading what a ticket wrote gives one without gate times. The weighing times stay
// the server's texts.
struct GerarTicketAgendamento {
    qint64 id = 0;
    QString placa;
    QString placaCarreta1;
    QString placaCarreta2;
    QString transportadora;
    MotoristaTicket motorista;
    qint64 primeiraPesagem = 0;
    QString dtPrimeiraPesagem;
    qint64 segundaPesagem = 0;
    QString dtSegundaPesagem;
    qint64 pesoLiquido = 0;
    QList<NotaTicket> notas;
    std::optional<HoraPortaria> dataEntradaPortaria;
    std::optional<HoraPortaria> dataSaidaPortaria;

    DROMIK_RECORD(GerarTicketAgendamento)
};

} // namespace dromik
