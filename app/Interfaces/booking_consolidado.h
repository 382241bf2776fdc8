#pragma once

// One line of the consolidation plan: a booking's delivery stuffed from a bay and sub-bay, with how many
// containers and units. The choice list of the consolidation screens.

#include "record/record_decl.h"
#include "utils/iso_date_time.h"

#include <QString>

#include <optional>

namespace dromik {

// Several keys are read under one spelling and written under another ("qtcontainer" as "qtContainer",
// "tamanhO_CNTR" as "tamanhoCntr", ...); the sub-bay and the unit count come under either of two spellings.
// The pending change of the delivery is read, never written. No text form and no value equality.
struct BookingConsolidado {
    qint64 id = 0; // the booking; the consolidation requests send it back as "idBooking"
    QString vao;
    qint64 idSubVao = 0;
    QString subvao;
    qint64 qtContainer = 0; // containers planned
    qint64 qtUnitPorContainer = 0;
    QString lote;
    QString entrega;
    qint64 saldo = 0;
    QString cliente;
    QString produto;
    QString siglaproduto;
    QString nomenavio;
    QString portodestino;
    std::optional<qint64> prioridade;
    qint64 qtdUnit = 0;
    QString booking; // the booking's name
    QString tamanhoCntr;
    QString tipoCntr;
    qint64 qtdcontainerlido = 0; // containers registered so far
    QString pesoTotalTon; // total weight in tonnes, as text
    std::optional<QString> tipopendencia; // trimmed; none when blank
    std::optional<IsoDateTime> dtpendencia;

    // Whether the delivery has a pending change.
    [[nodiscard]] bool temPendencia() const;

    DROMIK_RECORD_IO(BookingConsolidado)
};

} // namespace dromik
