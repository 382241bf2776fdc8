/*
 * Reads, writes, prints and compares a booking's container from one table, in which the comparison
 * is narrowed to a single field.
 */
#include "container_por_nome_booking.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// Each field but "id" is taken out of the comparison, and a new field needs the same or it will
// count in equality. Two readings of item 7 with quantidadeunit 3 and 5 are therefore equal.
// "tara" is a whole number here, while the confirmation request holds a fractional one.
constexpr record::Table containerPorNomeBookingTable{
    "ContainerPorNomeBooking",
    std::tuple{
        field<Integer>(&ContainerPorNomeBooking::id, "id"),
        field<Integer>(&ContainerPorNomeBooking::idbooking, "idbooking").without(record::Compared),
        field<Integer>(&ContainerPorNomeBooking::idcontainer, "idcontainer").without(record::Compared),
        field<Text>(&ContainerPorNomeBooking::remessa, "remessa").without(record::Compared),
        field<Text>(&ContainerPorNomeBooking::container, "container").without(record::Compared),
        field<Integer>(&ContainerPorNomeBooking::tara, "tara").without(record::Compared),
        field<Text>(&ContainerPorNomeBooking::tipo, "tipo").without(record::Compared),
        field<Text>(&ContainerPorNomeBooking::tamanho, "tamanho").without(record::Compared),
        field<OptionalText>(&ContainerPorNomeBooking::lacreexportacao, "lacreexportacao").without(record::Compared),
        field<OptionalInteger>(&ContainerPorNomeBooking::retiradavazio, "retiradavazio").without(record::Compared),
        field<TextOfAnyValue>(&ContainerPorNomeBooking::qntdporcntr, "qntdporcntr").without(record::Compared),
        field<OptionalInteger>(&ContainerPorNomeBooking::productweight, "productweight").without(record::Compared),
        field<Integer>(&ContainerPorNomeBooking::quantidadeunit, "quantidadeunit").without(record::Compared),
    },
};
} // namespace

// The equality defined here follows the table, so two items still at the default id 0 are equal
// whatever else they hold.
DROMIK_RECORD_DEFINE(ContainerPorNomeBooking, containerPorNomeBookingTable)

} // namespace dromik
