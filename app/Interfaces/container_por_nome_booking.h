#pragma once

// A container registered under a booking: the container choice of the stuffing screen.

#include "record/record_decl.h"

#include <QString>

#include <optional>

namespace dromik {

// Equal by "id" alone (the booking item), so that the picker finds the chosen container again.
struct ContainerPorNomeBooking {
    qint64 id = 0; // the booking item
    qint64 idbooking = 0;
    qint64 idcontainer = 0;
    QString remessa;
    QString container; // container number
    qint64 tara = 0;
    QString tipo;
    QString tamanho;
    std::optional<QString> lacreexportacao;
    std::optional<qint64> retiradavazio; // a RetiradaVazio code
    QString qntdporcntr; // units per container; the server sends a number or a text, kept as text
    std::optional<qint64> productweight;
    qint64 quantidadeunit = 0; // units stuffed so far

    DROMIK_RECORD(ContainerPorNomeBooking)
};

} // namespace dromik
