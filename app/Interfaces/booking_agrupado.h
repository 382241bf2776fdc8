#pragma once

// A booking (a shipping line's reservation of containers for a cargo), grouped by its name: the booking
// choice of the stuffing screen.

#include "record/record_decl.h"

#include <QString>

#include <optional>

namespace dromik {

// Equal by "booking" alone, so that the picker finds the chosen booking again in a fresh list.
struct BookingAgrupado {
    QString booking; // the booking's name
    QString navio;
    QString armador; // shipping line
    QString transportadora; // carrier
    std::optional<QString> productdescription;
    std::optional<qint64> productweight; // weight of one unit of the product

    DROMIK_RECORD(BookingAgrupado)
};

} // namespace dromik
