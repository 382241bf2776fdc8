/*
 * Reads a vehicle ticket under one set of keys and writes and prints it under another, with both
 * spellings side by side in each table row.
 */
#include "ticket_agendamento.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// A field read from the server's key and written and printed under the lower-case one.
template<class Rule, class R>
constexpr auto minusculo(typename Rule::Value R::*member, std::string_view lido, std::string_view escrito)
{
    // R is deduced from the member pointer, but Rule must be named by the caller. A rule whose
    // Value differs from the member's type does not compile.
    return field<Rule>(member, lido).writtenAs(escrito).printedAs(escrito);
}

// The server's key comes first: an idAgendamento of 7 is read into idagendamento and written back
// as idagendamento. Swapping the two texts still compiles.
constexpr record::Table ticketAgendamentoTable{
    "TicketAgendamento",
    std::tuple{
        minusculo<Integer>(&TicketAgendamento::idagendamento, "idAgendamento", "idagendamento"),
        minusculo<Text>(&TicketAgendamento::dtentradaportaria, "dtEntradaPortaria", "dtentradaportaria"),
        minusculo<Text>(&TicketAgendamento::dtsaidaportaria, "dtSaidaPortaria", "dtsaidaportaria"),
        minusculo<Text>(&TicketAgendamento::numviagem, "numViagem", "numviagem"),
    },
};
} // namespace

DROMIK_RECORD_DEFINE(TicketAgendamento, ticketAgendamentoTable)

} // namespace dromik
