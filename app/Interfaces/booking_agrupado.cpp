/*
 * Maps a grouped booking to its keys while letting only its name decide equality.
 */
#include "booking_agrupado.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// Removing Compared leaves a row in reading and writing. Two entries named "A1" with different
// ships are therefore equal, and a new row needs the same exclusion.
constexpr record::Table bookingAgrupadoTable{
    "BookingAgrupado",
    std::tuple{
        field<Text>(&BookingAgrupado::booking, "booking"),
        field<Text>(&BookingAgrupado::navio, "navio").without(record::Compared),
        field<Text>(&BookingAgrupado::armador, "armador").without(record::Compared),
        field<Text>(&BookingAgrupado::transportadora, "transportadora").without(record::Compared),
        field<OptionalText>(&BookingAgrupado::productdescription, "productdescription").without(record::Compared),
        field<OptionalInteger>(&BookingAgrupado::productweight, "productweight").without(record::Compared),
    },
};
} // namespace

// The generated equality follows the exclusions set in the table.
DROMIK_RECORD_DEFINE(BookingAgrupado, bookingAgrupadoTable)

} // namespace dromik
